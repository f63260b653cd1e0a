#include "platform/text/utf8/equal_fold.h"

#include <utf8proc.h>

#include "platform/text/utf8/utf8.h"

namespace wi::platform::text::utf8 {
namespace {

// One representative of the character's simple case-folding class: its upper
// case's lower case (so final sigma, long s and the Kelvin sign land on σ, s
// and k). The dotted capital I and the dotless small i fold only in Turkic
// rules, which simple folding leaves out, so they stay apart.
char32_t FoldClass(char32_t rune) {
  if (rune == 0x130 || rune == 0x131) return rune;
  const auto upper = utf8proc_toupper(static_cast<utf8proc_int32_t>(rune));
  return static_cast<char32_t>(utf8proc_tolower(upper));
}

}  // namespace

bool EqualFold(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty()) {
    const Rune ra = DecodeRune(a);
    const Rune rb = DecodeRune(b);
    a.remove_prefix(ra.size);
    b.remove_prefix(rb.size);
    if (ra.value == rb.value) continue;
    if (FoldClass(ra.value) != FoldClass(rb.value)) return false;
  }
  return a.empty() && b.empty();
}

}  // namespace wi::platform::text::utf8

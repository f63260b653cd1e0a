#include "platform/text/width/width.h"

#include <utf8proc.h>

namespace wi::platform::text::width {

int CodePointWidth(char32_t code_point) {
  const auto value = static_cast<utf8proc_int32_t>(code_point);
  if (!utf8proc_codepoint_valid(value)) return 1;  // shown as a replacement character
  switch (utf8proc_category(value)) {
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME: return 0;
    default: break;
  }
  // The regional-indicator symbols have emoji presentation, which this
  // utf8proc's width table does not give them.
  if (code_point >= 0x1F1E6 && code_point <= 0x1F1FF) return 2;
  // utf8proc gives 2 exactly for East Asian Wide/Fullwidth and emoji-presentation characters,
  // and 1 for ambiguous ones.
  return utf8proc_charwidth(value) >= 2 ? 2 : 1;
}

std::size_t DisplayWidth(std::string_view utf8) {
  std::size_t total = 0;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
  std::size_t position = 0;
  while (position < utf8.size()) {
    utf8proc_int32_t code_point = 0;
    const utf8proc_ssize_t length =
        utf8proc_iterate(bytes + position, static_cast<utf8proc_ssize_t>(utf8.size() - position), &code_point);
    if (length <= 0) {
      total += 1;  // one invalid byte, one replacement character
      position += 1;
      continue;
    }
    total += static_cast<std::size_t>(CodePointWidth(static_cast<char32_t>(code_point)));
    position += static_cast<std::size_t>(length);
  }
  return total;
}

}  // namespace wi::platform::text::width

/*
 * Folds one byte at a time through ToLower, so lengths never change and EqualFold can reject
 * unequal sizes before comparing anything.
 */
#include "platform/text/ascii/ascii.h"

namespace wi::platform::text::ascii {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToLower(c);
  return out;
}

bool EqualFold(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ToLower(a[i]) != ToLower(b[i])) return false;
  }
  return true;
}

}  // namespace wi::platform::text::ascii

/*
 * Lower-cases UTF-8 text one code point at a time, mapping each decoded rune through utf8proc and
 * appending it to a new string.
 */
#include "sdk/ostrix/configuration/core_config/unicode_case.h"

#include <utf8proc.h>

#include "platform/text/utf8/utf8.h"

namespace wi::sdk::ostrix::configuration::core_config {

std::string ToLower(std::string_view text) {
  namespace utf8 = platform::text::utf8;
  std::string out;
  // Only an estimate: an invalid byte grows to the three bytes of U+FFFD.
  out.reserve(text.size());
  while (!text.empty()) {
    utf8::Rune rune = utf8::DecodeRune(text);
    text.remove_prefix(rune.size);
    utf8::AppendRune(out, static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(rune.value))));
  }
  return out;
}

}  // namespace wi::sdk::ostrix::configuration::core_config

#pragma once
// UTF-8 decoding with the strict rules of RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF. An invalid byte decodes as one
// replacement character of width 1, so callers can step over it.

#include <cstddef>
#include <string>
#include <string_view>

namespace wi::platform::text::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Rune {
  char32_t value = kReplacement;
  std::size_t size = 1;  // bytes consumed, at least 1 for non-empty input
  bool valid = false;    // false: the first byte does not start a valid sequence
};

// Decodes the first rune of text; text must not be empty.
Rune DecodeRune(std::string_view text);

// Whether the whole text is valid UTF-8.
bool Valid(std::string_view text);

// Appends the UTF-8 encoding of rune (the replacement character when rune is not a scalar value).
void AppendRune(std::string& out, char32_t rune);

}  // namespace wi::platform::text::utf8

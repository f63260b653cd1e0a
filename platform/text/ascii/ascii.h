#pragma once
// Case folding of the ASCII letters only, independent of the C locale: for
// protocol words (header names, schemes, media types, flag values, locale tags)
// whose case rules are ASCII by definition.

#include <string>
#include <string_view>

namespace wi::platform::text::ascii {

constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The text with A-Z as a-z; every other byte as it is.
std::string Lower(std::string_view text);

// Whether a and b are equal when A-Z and a-z count as the same.
bool EqualFold(std::string_view a, std::string_view b);

}  // namespace wi::platform::text::ascii

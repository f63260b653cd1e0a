#pragma once
// White space as Unicode defines it (the White_Space property): the ASCII
// blanks and controls TAB to CR, and U+0085, U+00A0, U+1680, U+2000 to U+200A,
// U+2028, U+2029, U+202F, U+205F and U+3000. Invalid UTF-8 is no white space.

#include <string>
#include <string_view>
#include <vector>

namespace wi::platform::text::utf8 {

bool IsWhiteSpace(char32_t rune);

// The text without the white space at both ends.
std::string_view TrimWhiteSpace(std::string_view text);

// The text split at runs of white space, with no empty items; an empty or
// blank text gives an empty list.
std::vector<std::string> SplitAtWhiteSpace(std::string_view text);

}  // namespace wi::platform::text::utf8

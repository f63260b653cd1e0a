#pragma once
// Display width of text on a terminal, in columns.

#include <cstddef>
#include <string_view>

namespace wi::platform::text::width {

// Columns of one code point: 0 for control characters, zero-width format characters (the soft
// hyphen among them), line and paragraph separators, combining marks and unassigned code points;
// 2 for East Asian Wide and Fullwidth characters and emoji shown as emoji; 1 for everything else,
// characters of ambiguous East Asian width included.
int CodePointWidth(char32_t code_point);

// Sum of the widths of the code points of UTF-8 text; each byte that is not part of valid UTF-8
// counts as one replacement character (width 1).
std::size_t DisplayWidth(std::string_view utf8);

}  // namespace wi::platform::text::width

#pragma once
// Go-style formatting of single values, for messages built from outside text:
// each helper gives what one formatting verb prints for one value, so callers
// concatenate the pieces and never use outside text as a format.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wi::platform::text::format {

// %q of a string: double quotes, a backslash before " and \, \a \b \f \n \r
// \t \v for those controls, \xhh for other ASCII controls, DEL and invalid
// UTF-8 bytes, \uhhhh or \Uhhhhhhhh for other non-printable runes; printable
// runes as they are.
std::string Quote(std::string_view text);

// Whether rune is printable as Go decides it: a letter, mark, number,
// punctuation or symbol, or the ASCII blank.
bool IsPrint(char32_t rune);

// %v of a list of texts: "[a b c]", "[]" for none.
std::string List(const std::vector<std::string>& items);

// %v of a list of already formatted items (same layout as List).
std::string Join(const std::vector<std::string>& items);

// %v of a float64 (Go's %g with the shortest precision): the shortest digits
// that read back, in exponent form with at least two exponent digits when the
// decimal exponent is below -4 or at least 6 (1e+06, 1.5e-05), else plain
// (100000, 0.0001); +Inf, -Inf and NaN.
std::string Float(double value);

// %v of a bool and of an integer.
std::string Bool(bool value);
std::string Int(std::int64_t value);

}  // namespace wi::platform::text::format

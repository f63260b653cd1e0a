#pragma once
// Checks of RFC 3339 texts as the format registry's rules apply them.

#include <string_view>

namespace wi::platform::openapi::strfmt {

// A full date YYYY-MM-DD that names a real calendar day.
bool IsDate(std::string_view text);

// A date, "T" or "t", hh:mm:ss (hours up to 23, minutes and seconds up to
// 59), an optional fraction of one or more digits, then "Z", "z" or an offset
// +hh:mm / -hh:mm.
bool IsDateTime(std::string_view text);

}  // namespace wi::platform::openapi::strfmt

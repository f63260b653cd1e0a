#pragma once
// Lexical cleaning of a path whose elements are separated by one character:
// repeated separators collapse, "." elements go, ".." removes the element
// before it (and is dropped at the root). Both URL paths ('/') and file
// paths (the system's separator) use it.

#include <string>
#include <string_view>

namespace wi::platform::text::path {

// The shortest equivalent path; "." for a path that cleans to nothing.
std::string CleanPath(std::string_view path, char separator);

}  // namespace wi::platform::text::path

#pragma once
// Building the request path of an operation: the transport's base path joined
// with the operation's path pattern, cleaned, then every {name} slot replaced
// by its value escaped as one path segment.

#include <map>
#include <string>
#include <string_view>

namespace wi::platform::openapi {

// A value escaped as one path segment: letters, digits and - _ . ~ $ & + : = @
// stay, every other byte becomes %XX (upper-case hex). A value made only of
// dots ("." or "..") has its dots escaped too, so that no value can act as a
// dot segment and move the request to another path.
std::string EscapePathSegment(std::string_view value);

// Lexical cleaning of a slash-separated path: repeated slashes folded, "."
// elements dropped, ".." elements remove the element before them (never above
// the root). The empty path cleans to ".".
std::string CleanPath(std::string_view path);

// The path that goes on the wire. A base path without a leading slash gets one;
// a pattern that ends in "/" (other than "/" alone) keeps its final slash; a
// slot without a parameter stays as written.
std::string BuildRequestPath(std::string_view base_path, std::string_view path_pattern,
                             const std::map<std::string, std::string>& path_params);

}  // namespace wi::platform::openapi

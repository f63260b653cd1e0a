#pragma once
// Path texts joined and cleaned lexically, with the platform's separator. On
// Windows '/' separates too and a leading volume (a drive, a UNC share, a
// device path) is kept whole (platform/os/windows_path.h).

#include <initializer_list>
#include <string>
#include <string_view>

namespace wi::platform::os {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// The shortest equivalent path: repeated separators collapsed, "." elements
// dropped, ".." elements resolved against the element before them (a rooted
// path cannot go above its root). The empty path cleans to ".".
std::string CleanPath(std::string_view path);

// The non-empty parts joined with the separator and cleaned; no parts, or
// only empty ones, give the empty text.
std::string JoinPath(std::initializer_list<std::string_view> parts);

// The folder part of a path: everything before the last separator, cleaned.
std::string DirName(std::string_view path);

// The last element of a path: what follows its last separator (on Windows
// either separator), or the whole path when it has none.
std::string BaseName(std::string_view path);

}  // namespace wi::platform::os

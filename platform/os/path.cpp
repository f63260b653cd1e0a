/*
 * Outside Windows, JoinPath and DirName work on the text themselves and pass most results through
 * CleanPath; on Windows all three go to windows_path. BaseName is shared and cleans nothing, so
 * "a/b/" gives the empty text.
 */
#include "platform/os/path.h"

#include "platform/os/windows_path.h"
#include "platform/text/path/clean_path.h"

namespace wi::platform::os {

std::string BaseName(std::string_view path) {
#ifdef _WIN32
  const std::size_t last = path.find_last_of("\\/");
#else
  const std::size_t last = path.rfind(kPathSeparator);
#endif
  return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

#ifdef _WIN32

std::string CleanPath(std::string_view path) { return windows_path::Clean(path); }

std::string JoinPath(std::initializer_list<std::string_view> parts) { return windows_path::Join(parts); }

std::string DirName(std::string_view path) { return windows_path::Dir(path); }

#else

std::string CleanPath(std::string_view path) { return text::path::CleanPath(path, kPathSeparator); }

std::string JoinPath(std::initializer_list<std::string_view> parts) {
  std::string joined;
  bool any = false;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    // Added only after a first non-empty part, so that {"", "x"} gives the relative "x" and not
    // the rooted "/x".
    if (any) joined.push_back(kPathSeparator);
    joined.append(part);
    any = true;
  }
  if (!any) return std::string();
  return CleanPath(joined);
}

std::string DirName(std::string_view path) {
  std::size_t last = path.rfind(kPathSeparator);
  if (last == std::string_view::npos) return ".";
  // Cutting "/c" at 0 would leave the empty text, which cleans to "." instead of the root.
  if (last == 0) return std::string(1, kPathSeparator);
  return CleanPath(path.substr(0, last));
}

#endif

}  // namespace wi::platform::os

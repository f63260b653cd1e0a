#include "platform/os/path.h"

#include <vector>

namespace wi::platform::os {

std::string CleanPath(std::string_view path) {
  if (path.empty()) return ".";
  const bool rooted = path.front() == kPathSeparator;
  std::vector<std::string_view> kept;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    std::size_t end = path.find(kPathSeparator, pos);
    if (end == std::string_view::npos) end = path.size();
    std::string_view element = path.substr(pos, end - pos);
    pos = end + 1;
    if (element.empty() || element == ".") continue;
    if (element == "..") {
      if (!kept.empty() && kept.back() != "..") {
        kept.pop_back();
      } else if (!rooted) {
        kept.push_back(element);
      }
      continue;
    }
    kept.push_back(element);
  }
  std::string out;
  if (rooted) out.push_back(kPathSeparator);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) out.push_back(kPathSeparator);
    out.append(kept[i]);
  }
  if (out.empty()) return ".";
  return out;
}

std::string JoinPath(std::initializer_list<std::string_view> parts) {
  std::string joined;
  bool any = false;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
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
  if (last == 0) return std::string(1, kPathSeparator);
  return CleanPath(path.substr(0, last));
}

}  // namespace wi::platform::os

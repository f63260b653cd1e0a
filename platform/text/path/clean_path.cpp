/*
 * Splits the path into views of the input, keeps the surviving elements on a stack and joins them
 * again, so "/a/./b//../c" becomes "/a/c".
 */
#include "platform/text/path/clean_path.h"

#include <vector>

namespace wi::platform::text::path {

std::string CleanPath(std::string_view path, char separator) {
  if (path.empty()) return ".";
  const bool rooted = path.front() == separator;
  std::vector<std::string_view> kept;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    std::size_t end = path.find(separator, pos);
    if (end == std::string_view::npos) end = path.size();
    std::string_view element = path.substr(pos, end - pos);
    pos = end + 1;
    if (element.empty() || element == ".") continue;
    if (element == "..") {
      // A kept ".." must not be cancelled by the next one: "../../a" stays as it is. At the root
      // there is nothing to go up to, so "/../a" becomes "/a".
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
  if (rooted) out.push_back(separator);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) out.push_back(separator);
    out.append(kept[i]);
  }
  if (out.empty()) return ".";
  return out;
}

}  // namespace wi::platform::text::path

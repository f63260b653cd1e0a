/*
 * Joins a base path and a pattern, cleans the result as a whole, and only then fills the slots in
 * one scan. Each value is escaped as it is inserted, so a slash inside it cannot add a segment.
 */
#include "platform/openapi/path_builder.h"

#include <vector>

#include "platform/text/path/clean_path.h"

namespace wi::platform::openapi {
namespace {

bool StaysInSegment(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
    case '-':
    case '_':
    case '.':
    case '~':
    case '$':
    case '&':
    case '+':
    case ':':
    case '=':
    case '@': return true;
    default: return false;
  }
}

bool OnlyDots(std::string_view value) {
  return !value.empty() && value.find_first_not_of('.') == std::string_view::npos;
}

void AppendEscaped(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out.push_back('%');
  // The byte is unsigned, so both halves index within 0 to 15; '/' (0x2F) becomes %2F.
  out.push_back(kHex[c >> 4]);
  out.push_back(kHex[c & 0x0F]);
}

}  // namespace

std::string EscapePathSegment(std::string_view value) {
  // Decided on the whole value: "a.b" keeps its dot, while ".." becomes %2E%2E.
  const bool escape_dots = OnlyDots(value);
  std::string out;
  out.reserve(value.size());
  for (unsigned char c : value) {
    if (StaysInSegment(c) && !(escape_dots && c == '.')) {
      out.push_back(static_cast<char>(c));
    } else {
      AppendEscaped(out, c);
    }
  }
  return out;
}

std::string CleanPath(std::string_view path) { return text::path::CleanPath(path, '/'); }

std::string BuildRequestPath(std::string_view base_path, std::string_view path_pattern,
                             const std::map<std::string, std::string>& path_params) {
  std::string base(base_path);
  if (base.empty() || base.front() != '/') base.insert(base.begin(), '/');
  std::string joined = CleanPath(base + "/" + std::string(path_pattern));
  // Cleaning drops a final slash, so "/v1" with "/items/" gives "/v1/items" and gets it back here.
  // The leading slash ensures that joined is never empty, and the last test avoids doubling the
  // root's slash.
  if (path_pattern.size() > 1 && path_pattern.back() == '/' && joined.back() != '/') joined.push_back('/');

  // Slots are replaced after cleaning, so a value never takes part in it.
  std::string out;
  out.reserve(joined.size());
  std::size_t pos = 0;
  while (pos < joined.size()) {
    std::size_t open = joined.find('{', pos);
    if (open == std::string::npos) break;
    std::size_t close = joined.find('}', open + 1);
    // A brace that never closes ends the scan, and the append after the loop copies the rest
    // unchanged.
    if (close == std::string::npos) break;
    out.append(joined, pos, open - pos);
    auto found = path_params.find(joined.substr(open + 1, close - open - 1));
    if (found != path_params.end()) {
      out.append(EscapePathSegment(found->second));
    } else {
      out.append(joined, open, close - open + 1);
    }
    // Scanning resumes in the pattern after the slot, so inserted text is never searched for
    // slots.
    pos = close + 1;
  }
  out.append(joined, pos, std::string::npos);
  return out;
}

}  // namespace wi::platform::openapi

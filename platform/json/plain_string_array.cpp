/*
 * Reads the array in one forward pass: both small lambdas share the cursor at, and the first byte
 * that doesn't fit drops what was gathered and gives nullopt.
 */
#include "platform/json/plain_string_array.h"

#include "platform/json/blank.h"
#include "platform/text/utf8/utf8.h"

namespace wi::platform::json {
std::optional<std::vector<std::string>> ReadPlainStringArray(std::string_view text) {
  std::size_t at = 0;
  const auto skip_blanks = [&] {
    while (at < text.size() && IsBlank(text[at])) ++at;
  };
  const auto take = [&](char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
  };
  std::vector<std::string> values;
  skip_blanks();
  if (!take('[')) return std::nullopt;
  skip_blanks();
  // An empty array gives an empty vector, not nullopt.
  if (!take(']')) {
    for (;;) {
      if (!take('"')) return std::nullopt;
      const std::size_t start = at;
      while (at < text.size() && text[at] != '"') {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        // With backslashes refused, the next quote must close the string, so the bytes between are
        // the value as they stand.
        if (c < 0x20 || c == '\\') return std::nullopt;
        ++at;
      }
      if (at >= text.size()) return std::nullopt;
      const std::string_view value = text.substr(start, at - start);
      if (!text::utf8::Valid(value)) return std::nullopt;
      values.emplace_back(value);
      ++at;
      skip_blanks();
      if (take(']')) break;
      if (!take(',')) return std::nullopt;
      // The loop's top now requires a quote, so ["a",] fails.
      skip_blanks();
    }
  }
  skip_blanks();
  if (at != text.size()) return std::nullopt;
  return values;
}

}  // namespace wi::platform::json

/*
 * Builds the query text without its leading "?", escaping names and values apart so that a "&" or
 * "=" inside one cannot pass for a separator.
 */
#include "platform/openapi/query_encoding.h"

namespace wi::platform::openapi {

std::string EscapeQueryComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // The unsigned type keeps c >> 4 within 0 to 15 for bytes from 0x80 up: 0xE9 gives "%E9".
  for (unsigned char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~';
    if (plain) {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string EncodeQuery(const std::map<std::string, std::vector<std::string>>& params) {
  std::string out;
  for (const auto& [name, values] : params) {
    const std::string key = EscapeQueryComponent(name);
    // A name with no values adds nothing, while an empty value still gives "name=".
    for (const std::string& value : values) {
      if (!out.empty()) out.push_back('&');
      out.append(key).append("=").append(EscapeQueryComponent(value));
    }
  }
  return out;
}

}  // namespace wi::platform::openapi

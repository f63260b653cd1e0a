/*
 * Turns name/value lists into form text and back. Both directions work byte by byte. EncodeValues
 * escapes each name and value before joining, and ParseQueryLenient splits before unescaping, so
 * an escaped "&" or "=" stays part of its text.
 */
#include "sdk/common/rest/form_encoding.h"

#include "sdk/common/rest/percent_bytes.h"

namespace wi::sdk::common::rest {
std::string QueryEscape(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // unsigned char keeps c >> 4 within 0 to 15 for bytes above 127: 0xC3 becomes %C3.
  for (unsigned char c : text) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

Result<std::string> QueryUnescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // Both digits must exist: in "%4" i + 2 equals the size 2, so it fails, while "%41" passes
      // and gives 4 * 16 + 1 = 65, the letter A.
      if (i + 2 >= text.size()) {
        return platform::errors::Fail("invalid URL escape \"" + std::string(text.substr(i, 3)) + "\"");
      }
      int hi = HexValue(text[i + 1]);
      int lo = HexValue(text[i + 2]);
      if (hi < 0 || lo < 0)
        return platform::errors::Fail("invalid URL escape \"" + std::string(text.substr(i, 3)) + "\"");
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string EncodeValues(const Values& values) {
  std::string out;
  for (const auto& [name, list] : values) {
    const std::string key = QueryEscape(name);
    // A name with an empty list writes nothing; a with 1 and 2 gives a=1&a=2.
    for (const auto& value : list) {
      if (!out.empty()) out += '&';
      out += key;
      out += '=';
      out += QueryEscape(value);
    }
  }
  return out;
}

Values ParseQueryLenient(std::string_view query) {
  Values values;
  while (!query.empty()) {
    std::string_view pair = query;
    if (auto amp = query.find('&'); amp != std::string_view::npos) {
      pair = query.substr(0, amp);
      query.remove_prefix(amp + 1);
    } else {
      query = {};
    }
    if (pair.empty() || pair.find(';') != std::string_view::npos) continue;
    std::string_view name = pair;
    std::string_view value;
    // Only the first "=" separates: a=b=c gives a the value b=c, and a lone a gets an empty value.
    if (auto eq = pair.find('='); eq != std::string_view::npos) {
      name = pair.substr(0, eq);
      value = pair.substr(eq + 1);
    }
    auto n = QueryUnescape(name);
    auto v = QueryUnescape(value);
    if (!n || !v) continue;
    values[*n].push_back(*v);
  }
  return values;
}

}  // namespace wi::sdk::common::rest

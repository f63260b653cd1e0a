/*
 * Reads a media type in one pass from left to right. The helpers share a string view that each
 * shortens by what it has consumed, so the parser only ever looks at the front of the rest. Any
 * malformed piece ends the parse with an error and no partial result.
 */
#include "platform/openapi/media_type.h"

#include <cstring>

#include "platform/text/ascii/ascii.h"

namespace wi::platform::openapi {
namespace {

// Blanks and control bytes go first, which also keeps a zero byte from strchr, where it would
// match the terminator.
bool IsTokenByte(unsigned char c) {
  if (c <= ' ' || c >= 0x7F) return false;
  return std::strchr("()<>@,;:\\\"/[]?=", c) == nullptr;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void SkipBlanks(std::string_view& v) {
  while (!v.empty() && IsBlank(v.front())) v.remove_prefix(1);
}

// An empty result means that no token starts here; v is then unchanged, and the caller decides
// whether that is an error.
std::string_view TakeToken(std::string_view& v) {
  std::size_t n = 0;
  while (n < v.size() && IsTokenByte(static_cast<unsigned char>(v[n]))) ++n;
  std::string_view token = v.substr(0, n);
  v.remove_prefix(n);
  return token;
}

using platform::text::ascii::Lower;

// A quoted string with backslash escapes; false when it does not end.
bool TakeQuoted(std::string_view& v, std::string& out) {
  // The caller has already seen the opening quote, so it is dropped unchecked.
  v.remove_prefix(1);
  while (!v.empty()) {
    char c = v.front();
    v.remove_prefix(1);
    if (c == '"') return true;
    // The byte after a backslash is taken literally: "a\"b" gives a"b, and the escaped quote does
    // not end the string.
    if (c == '\\') {
      if (v.empty()) return false;
      c = v.front();
      v.remove_prefix(1);
    }
    out.push_back(c);
  }
  return false;
}

}  // namespace

Result<MediaType> ParseMediaType(std::string_view value) {
  std::string_view v = value;
  SkipBlanks(v);
  std::string_view type = TakeToken(v);
  if (type.empty()) return errors::Fail("mime: no media type");
  if (v.empty() || v.front() != '/') return errors::Fail("mime: expected slash after first token");
  v.remove_prefix(1);
  std::string_view subtype = TakeToken(v);
  if (subtype.empty()) return errors::Fail("mime: expected token after slash");

  MediaType result;
  result.type = Lower(type) + "/" + Lower(subtype);
  while (true) {
    SkipBlanks(v);
    if (v.empty()) break;
    if (v.front() != ';') return errors::Fail("mime: unexpected content after media subtype");
    v.remove_prefix(1);
    SkipBlanks(v);
    if (v.empty()) break;  // a trailing semicolon
    std::string_view name = TakeToken(v);
    // No blanks are skipped before the equals sign, so "charset =x" fails here.
    if (name.empty() || v.empty() || v.front() != '=') return errors::Fail("mime: invalid media parameter");
    v.remove_prefix(1);
    std::string param_value;
    if (!v.empty() && v.front() == '"') {
      if (!TakeQuoted(v, param_value)) return errors::Fail("mime: invalid media parameter");
    } else {
      std::string_view token = TakeToken(v);
      // A bare "a=" is refused, while a="" is accepted with an empty value.
      if (token.empty()) return errors::Fail("mime: invalid media parameter");
      param_value = std::string(token);
    }
    std::string key = Lower(name);
    // Names are compared after folding, so "A=1;a=2" counts as a duplicate.
    if (result.params.contains(key)) return errors::Fail("mime: duplicate parameter name");
    result.params.emplace(std::move(key), std::move(param_value));
  }
  return result;
}

}  // namespace wi::platform::openapi

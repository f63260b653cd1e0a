/*
 * Copies a message text to the output piece by piece, putting a value in place of each {{.Name}}
 * it meets. One forward scan finds each pair of braces, trims and checks what is between them, and
 * looks the name up in the values. The first bad placeholder ends the fill with an error, and the
 * partly built text is dropped. EnglishIdentity runs the same fill on the id itself and turns each
 * outcome, an error included, into a text.
 */
#include "platform/i18n/placeholder_fill.h"

#include <cctype>

namespace wi::platform::i18n {
namespace {

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool IsFieldName(std::string_view name) {
  if (name.empty()) return false;
  // The cast matters: std::isalpha is undefined for a negative char, which a UTF-8 byte can be.
  if (!(std::isalpha(static_cast<unsigned char>(name.front())) || name.front() == '_')) return false;
  for (char c : name) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  }
  return true;
}

}  // namespace

Result<std::string> FillPlaceholders(std::string_view text, const Values& values) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    size_t open = text.find("{{", pos);
    if (open == std::string_view::npos) {
      out.append(text.substr(pos));
      break;
    }
    out.append(text.substr(pos, open - pos));
    // The search starts behind the opening braces. In "Hi {{ .Name }}!" open is 3 and close is 12,
    // so the seven bytes from 5 are trimmed to ".Name" and the scan resumes at 14.
    size_t close = text.find("}}", open + 2);
    if (close == std::string_view::npos) {
      return errors::Fail("template: message: unclosed action");
    }
    std::string_view action = TrimBlanks(text.substr(open + 2, close - open - 2));
    // The size check refuses "{{}}" and "{{.}}" before the name is looked at; "{{.A.B}}" fails
    // because a dot cannot be part of a name.
    if (action.size() < 2 || action.front() != '.' || !IsFieldName(action.substr(1))) {
      return errors::Fail("template: message: unsupported action {{" + std::string(action) + "}}");
    }
    auto it = values.find(action.substr(1));
    if (it == values.end()) {
      out.append(kNoValue);
    } else {
      out.append(it->second);
    }
    pos = close + 2;
  }
  return out;
}

std::string EnglishIdentity(std::string_view id, const Values& values) {
  auto filled = FillPlaceholders(id, values);
  if (!filled) return filled.error()->Error();
  if (filled->empty()) return std::string(id);
  return *filled;
}

}  // namespace wi::platform::i18n

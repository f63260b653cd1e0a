#include "platform/text/mask/sanitize.h"

#include <cstring>

namespace wi::platform::text::mask {
namespace {

// Each step scans the text once and copies it with the secrets replaced. The
// steps are the regular expressions below, matched leftmost-first as RE2 and
// Perl do, written out by hand: a trace dump is full of matches, and a
// regular-expression engine pays a fixed cost per match that made masking a
// large dump slow. The unit test checks every step against RE2 with these
// expressions.

// RE2's \s: tab, line feed, form feed, carriage return and space.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether text at `at` holds `word` (lower case) in any case.
bool HasWordAt(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (Lower(text[at + i]) != word[i]) return false;
  }
  return true;
}

std::size_t Find(std::string_view text, char c, std::size_t from) {
  if (from >= text.size()) return std::string_view::npos;
  const void* found = std::memchr(text.data() + from, c, text.size() - from);
  return found == nullptr ? std::string_view::npos : static_cast<const char*>(found) - text.data();
}

// (?m)^(Authorization|X-Auth\S*): .*   ->   \1: <hidden>
// At a line start: the name is "Authorization", or "X-Auth" and the non-blank
// bytes after it up to a ": " (as \S cannot hold the space, that colon ends
// the run of non-blank bytes); the value is the rest of the line, up to the
// line feed.
std::string HideHeaderValues(std::string_view text, std::string_view hidden) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  for (std::size_t line = 0; line < text.size();) {
    std::size_t name_end = std::string_view::npos;
    if (text.substr(line).starts_with("Authorization: ")) {
      name_end = line + 13;
    } else if (text.substr(line).starts_with("X-Auth")) {
      std::size_t run_end = line + 6;
      while (run_end < text.size() && !IsBlank(text[run_end])) ++run_end;
      if (run_end > line + 6 && run_end < text.size() && text[run_end] == ' ' && text[run_end - 1] == ':') {
        name_end = run_end - 1;
      }
    }
    std::size_t line_end = Find(text, '\n', line);
    if (line_end == std::string_view::npos) line_end = text.size();
    if (name_end != std::string_view::npos) {
      out.append(text.substr(copied, name_end - copied));
      out.append(": ");
      out.append(hidden);
      copied = line_end;
    }
    line = line_end + 1;
  }
  out.append(text.substr(copied));
  return out;
}

// Whether a JSON key names a secret: [^"]*(password|token|apikey)[^"_]* in
// any case, that is a keyword with no underscore after it.
bool IsSecretKey(std::string_view key) {
  const std::size_t underscore = key.rfind('_');
  const std::size_t from = underscore == std::string_view::npos ? 0 : underscore + 1;
  for (std::size_t at = from; at < key.size(); ++at) {
    if (HasWordAt(key, at, "password") || HasWordAt(key, at, "token") || HasWordAt(key, at, "apikey")) return true;
  }
  return false;
}

// The end of the value after a secret key's colon: the value starts with a
// quotation mark at `open`.
//   "(?:[^"\\]|\\.)*"(?:[^,]*")?   a whole JSON string, then on up to the last
//                                  quotation mark before the next comma;
//   | "[^,]*"                      else from the quotation mark to the last one
//                                  before the next comma.
// npos when neither matches.
std::size_t SecretValueEnd(std::string_view text, std::size_t open) {
  std::size_t at = open + 1;
  bool whole_string = false;
  while (at < text.size()) {
    const char c = text[at];
    if (c == '"') {
      whole_string = true;
      break;
    }
    if (c == '\\') {
      // "." stops at a line feed.
      if (at + 1 >= text.size() || text[at + 1] == '\n') break;
      at += 2;
      continue;
    }
    ++at;
  }
  const std::size_t after = whole_string ? at + 1 : open + 1;
  std::size_t comma = Find(text, ',', after);
  if (comma == std::string_view::npos) comma = text.size();
  const std::size_t last_quote = comma > after ? text.substr(after, comma - after).rfind('"') : std::string_view::npos;
  if (last_quote != std::string_view::npos) return after + last_quote + 1;
  return whole_string ? after : std::string_view::npos;
}

// (?i)"([^"]*(password|token|apikey)[^"_]*)":\s*(?:<value>)   ->   "\1":"<hidden>"
// A match may start at any quotation mark: the key runs to the next one.
std::string HideJsonValues(std::string_view text, std::string_view hidden) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  std::size_t quote = Find(text, '"', 0);
  while (quote != std::string_view::npos) {
    const std::size_t key_end = Find(text, '"', quote + 1);
    if (key_end == std::string_view::npos) break;
    const std::string_view key = text.substr(quote + 1, key_end - quote - 1);
    std::size_t end = std::string_view::npos;
    if (key_end + 1 < text.size() && text[key_end + 1] == ':' && IsSecretKey(key)) {
      std::size_t open = key_end + 2;
      while (open < text.size() && IsBlank(text[open])) ++open;
      if (open < text.size() && text[open] == '"') end = SecretValueEnd(text, open);
    }
    if (end == std::string_view::npos) {
      quote = key_end;
      continue;
    }
    out.append(text.substr(copied, quote - copied));
    out.push_back('"');
    out.append(key);
    out.append("\":\"");
    out.append(hidden);
    out.push_back('"');
    copied = end;
    quote = Find(text, '"', end);
  }
  out.append(text.substr(copied));
  return out;
}

// (?i)(password|token|apikey|passcode)=[^&]*(&|$)   ->   \1=<hidden>\2
// The keyword ends right before an "=" and holds none, so the leftmost match
// belongs to the first "=" that a keyword precedes.
std::string HideParameterValues(std::string_view text, std::string_view hidden) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  std::size_t equals = Find(text, '=', 0);
  while (equals != std::string_view::npos) {
    std::size_t name_length = 0;
    for (std::string_view word : {"password", "passcode", "apikey", "token"}) {
      if (equals - copied >= word.size() && HasWordAt(text, equals - word.size(), word)) {
        name_length = word.size();
        break;
      }
    }
    if (name_length == 0) {
      equals = Find(text, '=', equals + 1);
      continue;
    }
    const std::size_t ampersand = Find(text, '&', equals + 1);
    out.append(text.substr(copied, equals + 1 - copied));
    out.append(hidden);
    if (ampersand == std::string_view::npos) {
      copied = text.size();
      break;
    }
    out.push_back('&');
    copied = ampersand + 1;
    equals = Find(text, '=', copied);
  }
  out.append(text.substr(copied));
  return out;
}

}  // namespace

std::string Sanitize(std::string_view dump) {
  // JSON values before parameters: a JSON secret that itself holds "token="
  // or "password=" is then hidden whole, instead of the parameter step
  // cutting into it and leaving its first part in view.
  const std::string headers_hidden = HideHeaderValues(dump, kPrivateDataHidden);
  const std::string json_hidden = HideJsonValues(headers_hidden, kPrivateDataHidden);
  return HideParameterValues(json_hidden, kPrivateDataHidden);
}

}  // namespace wi::platform::text::mask

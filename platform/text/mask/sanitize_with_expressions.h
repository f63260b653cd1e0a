#pragma once
// Test-only: Sanitize as it was built before the scanner of sanitize.cpp, the
// masking rules as regular expressions under RE2 (leftmost-first, bytes as
// Latin-1) with the escaped-key pass between them. The scanner must give the
// same bytes on every input; the differential test and the fuzz harness
// compare the two. Not linked into the plug-in: only tests include it.

#include <re2/re2.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/mask/sanitize.h"

namespace wi::platform::text::mask::reference {
namespace expressions {

inline RE2::Options ByteOptions() {
  RE2::Options options;
  options.set_encoding(RE2::Options::EncodingLatin1);
  options.set_log_errors(false);
  return options;
}

// Credentials and session secrets travel in these header lines too; their
// names are matched in any letter case, as dumps write them canonically
// ("Www-Authenticate").
inline const RE2& HeaderLine() {
  static const RE2 pattern(R"((?m)^(Authorization|X-Auth\S*|(?i:Proxy-Authorization|Set-Cookie|WWW-Authenticate)): .*)",
                           ByteOptions());
  return pattern;
}

inline const RE2& FormParameter() {
  static const RE2 pattern(R"((?i)(password|token|apikey|passcode)=[^&]*(&|$))", ByteOptions());
  return pattern;
}

// The value is read as a JSON string first (so that a comma or an escaped
// quotation mark inside it does not end it early), then extended to the last
// quotation mark before the next comma; a string cut off before its closing
// quotation mark is hidden to the end of the text, and other text that is no
// complete JSON string falls back to the quotation-mark-to-quotation-mark form.
// Blanks may stand before the colon, as pretty-printers write it.
inline const RE2& JsonValue() {
  static const RE2 pattern(
      R"re((?i)"([^"]*(password|token|apikey)[^"_]*)"\s*:\s*(?:"(?:[^"\\]|\\.)*"(?:[^,]*")?|"(?:[^"\\]|\\.)*\\?\z|"[^,]*"))re",
      ByteOptions());
  return pattern;
}

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

inline char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether a decoded key names a secret, as the JSON step's pattern has it: it
// holds password, token or apikey (any case) with no underscore after it.
inline bool IsSecretKey(std::string_view key) {
  std::string lower(key);
  for (char& c : lower) c = Lower(c);
  for (std::string_view word : {"password", "token", "apikey"}) {
    for (auto at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
      if (lower.find('_', at + word.size()) == std::string::npos) return true;
    }
  }
  return false;
}

inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// One level of JSON string escapes undone, leniently: what is no valid escape
// stays as it stands. Code points become UTF-8 (enough to find key words).
inline std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[i + 1];
    if (next == 'u' && i + 5 < text.size()) {
      std::uint32_t code = 0;
      bool valid = true;
      for (std::size_t k = i + 2; k < i + 6; ++k) {
        const int digit = HexDigit(text[k]);
        valid = valid && digit >= 0;
        code = code * 16 + static_cast<std::uint32_t>(digit < 0 ? 0 : digit);
      }
      if (valid) {
        if (code < 0x80) {
          out += static_cast<char>(code);
        } else if (code < 0x800) {
          out += static_cast<char>(0xc0 | (code >> 6));
          out += static_cast<char>(0x80 | (code & 0x3f));
        } else {
          out += static_cast<char>(0xe0 | (code >> 12));
          out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
          out += static_cast<char>(0x80 | (code & 0x3f));
        }
        i += 5;
        continue;
      }
    }
    switch (next) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      default: out += next; break;
    }
    ++i;
  }
  return out;
}

// The number of backslashes right before position `at`.
inline std::size_t BackslashesBefore(std::string_view text, std::size_t at) {
  std::size_t count = 0;
  while (count < at && text[at - count - 1] == '\\') ++count;
  return count;
}

// JSON text held inside a JSON string has its quotation marks escaped once per
// level: a string at level k opens with a quotation mark after 2^k - 1
// backslashes. Whether `run` backslashes before a quotation mark open or
// close a string at the level whose opener has `level_run` of them: a closer
// may follow escaped backslashes of that level (2 * (level_run + 1) each),
// while an escaped quotation mark of the level has more.
inline bool ClosesLevel(std::size_t run, std::size_t level_run) {
  return run >= level_run && (run - level_run) % (2 * (level_run + 1)) == 0;
}

inline bool IsLevelRun(std::size_t run) { return ((run + 1) & run) == 0; }  // 0, 1, 3, 7, ...

// Levels of escaping behind a level's backslash run (0 -> 1 unescape, 1 -> 2).
inline int Unescapes(std::size_t level_run) {
  int count = 1;
  for (std::size_t r = level_run; r > 0; r >>= 1) ++count;
  return count;
}

// Keys the first step cannot see: those holding escapes ("access\u005ftoken")
// and those inside JSON text held in a string ("{\"token\":\"...\"}"), at
// any level. A key is a string whose closing quotation mark is followed by
// blanks and a colon; when it names a secret, the string value after it is
// replaced, up to its closing quotation mark at the same level or, cut off,
// to the end of the text. Keys are searched for no further than kKeySpan
// bytes, so the pass stays linear on any text.
inline std::string HideEscapedKeyValues(std::string_view text) {
  constexpr std::size_t kKeySpan = 512;
  std::string out;
  std::size_t copied = 0;
  std::size_t at = text.find('"');
  while (at != std::string_view::npos) {
    const std::size_t run = BackslashesBefore(text, at);
    std::size_t next = text.find('"', at + 1);
    if (!IsLevelRun(run)) {
      at = next;
      continue;
    }
    // The key's closing quotation mark at the same level.
    std::size_t close = next;
    while (close != std::string_view::npos && close - at <= kKeySpan &&
           !ClosesLevel(BackslashesBefore(text, close), run)) {
      close = text.find('"', close + 1);
    }
    if (close == std::string_view::npos || close - at > kKeySpan) {
      at = next;
      continue;
    }
    const std::string_view raw_key = text.substr(at + 1, close - run - at - 1);
    // Plain keys of the first level are the first step's.
    if (run == 0 && raw_key.find('\\') == std::string_view::npos) {
      at = next;
      continue;
    }
    std::size_t colon = close + 1;
    while (colon < text.size() && IsBlank(text[colon])) ++colon;
    if (colon >= text.size() || text[colon] != ':') {
      at = next;
      continue;
    }
    std::size_t value = colon + 1;
    while (value < text.size() && (IsBlank(text[value]) || text[value] == '\\')) ++value;
    if (value >= text.size() || text[value] != '"' || BackslashesBefore(text, value) != run || value - run <= colon) {
      at = next;
      continue;
    }
    std::string key(raw_key);
    for (int level = Unescapes(run); level > 0; --level) key = Unescape(key);
    if (!IsSecretKey(key)) {
      at = next;
      continue;
    }
    std::size_t end = text.find('"', value + 1);
    while (end != std::string_view::npos && !ClosesLevel(BackslashesBefore(text, end), run)) {
      end = text.find('"', end + 1);
    }
    // The value's content: after its opening quotation mark, before the
    // backslashes of its closing one.
    const std::size_t content_end = end == std::string_view::npos ? text.size() : end - run;
    out.append(text.substr(copied, value + 1 - copied));
    out.append(kPrivateDataHidden);
    copied = content_end;
    if (end == std::string_view::npos) break;
    at = text.find('"', end + 1);
  }
  out.append(text.substr(copied));
  return out;
}

}  // namespace expressions

// RE2 for the header lines, JSON values and parameters, the escaped-key pass
// after the JSON values.
inline std::string SanitizeWithExpressions(std::string_view dump) {
  using namespace expressions;
  std::string text(dump);
  const std::string hidden(kPrivateDataHidden);
  RE2::GlobalReplace(&text, HeaderLine(), "\\1: " + hidden);
  // JSON values before parameters: a JSON secret that itself holds "token="
  // or "password=" is then hidden whole, instead of the parameter step
  // cutting into it and leaving its first part in view.
  RE2::GlobalReplace(&text, JsonValue(), "\"\\1\":\"" + hidden + "\"");
  text = HideEscapedKeyValues(text);
  RE2::GlobalReplace(&text, FormParameter(), "\\1=" + hidden + "\\2");
  return text;
}

}  // namespace wi::platform::text::mask::reference

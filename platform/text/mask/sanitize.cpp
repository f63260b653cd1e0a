#include "platform/text/mask/sanitize.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace wi::platform::text::mask {
namespace {

// Each step scans its text once and copies it with the secrets replaced. The
// first, second and last steps are regular expressions, matched
// leftmost-first as RE2 and Perl do and written out by hand: a trace dump is
// full of matches, and a regular-expression engine pays a fixed cost per
// match that made masking a large dump slow. The tests compare the whole with
// the expressions under RE2 (sanitize_with_expressions.h) on many dumps.

constexpr std::size_t kNone = std::string_view::npos;

// RE2's \s: tab, line feed, form feed, carriage return and space.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether text at `at` holds `word` (lower case) in any case.
bool HasWordAt(std::string_view text, std::size_t at, std::string_view word) {
  if (at > text.size() || text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (Lower(text[at + i]) != word[i]) return false;
  }
  return true;
}

std::size_t Find(std::string_view text, char c, std::size_t from) {
  if (from >= text.size()) return kNone;
  const void* found = std::memchr(text.data() + from, c, text.size() - from);
  return found == nullptr ? kNone : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
}

// The last `c` in [from, to), or kNone.
std::size_t FindLast(std::string_view text, char c, std::size_t from, std::size_t to) {
  for (std::size_t at = to; at > from; --at) {
    if (text[at - 1] == c) return at - 1;
  }
  return kNone;
}

// Step 1: (?m)^(Authorization|X-Auth\S*|(?i:Proxy-Authorization|Set-Cookie|WWW-Authenticate)): .*
// replaced by "\1: <hidden>". The end of the header name of the line at
// `line`, or kNone. An X-Auth name is "X-Auth" and the non-blank bytes after
// it up to ": "; as \S holds no space, that colon ends the run of non-blank
// bytes. The names do not begin alike, so at most one can match.
std::size_t HeaderNameEnd(std::string_view text, std::size_t line) {
  const std::string_view rest = text.substr(line);
  if (rest.starts_with("Authorization: ")) return line + 13;
  if (rest.starts_with("X-Auth")) {
    std::size_t run_end = line + 6;
    while (run_end < text.size() && !IsBlank(text[run_end])) ++run_end;
    if (run_end > line + 6 && run_end < text.size() && text[run_end] == ' ' && text[run_end - 1] == ':') {
      return run_end - 1;
    }
    return kNone;
  }
  for (std::string_view name : {std::string_view("proxy-authorization"), std::string_view("set-cookie"),
                                std::string_view("www-authenticate")}) {
    if (HasWordAt(text, line, name) && rest.substr(name.size()).starts_with(": ")) return line + name.size();
  }
  return kNone;
}

// The value is the rest of the line up to its line feed (kept), "." holding
// no line feed.
bool HideHeaderValues(std::string_view text, std::string& out) {
  std::size_t copied = 0;
  for (std::size_t line = 0; line < text.size();) {
    std::size_t line_end = Find(text, '\n', line);
    if (line_end == kNone) line_end = text.size();
    // Every name begins with one of these letters.
    const char first = text[line];
    if (first == 'A' || first == 'X' || (first | 0x20) == 'p' || (first | 0x20) == 's' || (first | 0x20) == 'w') {
      const std::size_t name_end = HeaderNameEnd(text, line);
      if (name_end != kNone) {
        if (copied == 0) out.reserve(text.size() + 64);
        out.append(text.substr(copied, name_end - copied));
        out.append(": ");
        out.append(kPrivateDataHidden);
        copied = line_end;
      }
    }
    line = line_end + 1;
  }
  if (copied == 0) return false;
  out.append(text.substr(copied));
  return true;
}

// Step 2, for the value, which opens with the quotation mark at `open`; the
// end of the match or kNone. The alternatives in their order:
//   "(?:[^"\\]|\\.)*"(?:[^,]*")?   a whole JSON string, then on up to the last
//                                  quotation mark before the next comma;
//   "(?:[^"\\]|\\.)*\\?\z          a JSON string cut off by the end of the text;
//   "[^,]*"                        from the quotation mark to the last one
//                                  before the next comma.
// A backslash takes the byte after it unless that is a line feed ("." holds
// none): there the string cannot go on, and neither of the first two forms
// matches.
std::size_t SecretValueEnd(std::string_view text, std::size_t open) {
  std::size_t at = open + 1;
  bool closed = false;
  bool stuck = false;
  while (at < text.size()) {
    const char c = text[at];
    if (c == '"') {
      closed = true;
      break;
    }
    if (c == '\\') {
      if (at + 1 < text.size() && text[at + 1] == '\n') stuck = true;
      if (at + 1 >= text.size() || stuck) break;
      at += 2;
      continue;
    }
    ++at;
  }
  if (closed) {
    const std::size_t after = at + 1;
    std::size_t comma = Find(text, ',', after);
    if (comma == kNone) comma = text.size();
    const std::size_t last_quote = FindLast(text, '"', after, comma);
    return last_quote == kNone ? after : last_quote + 1;
  }
  if (!stuck) return text.size();
  std::size_t comma = Find(text, ',', open + 1);
  if (comma == kNone) comma = text.size();
  const std::size_t last_quote = FindLast(text, '"', open + 1, comma);
  return last_quote == kNone ? kNone : last_quote + 1;
}

// Whether the byte is a k or a w in either case: a letter of every keyword
// of the second step (at 2 bytes into "token", 3 into "apikey", 4 into
// "password").
bool IsAnchor(char c) { return (c | 0x20) == 'k' || (c | 0x20) == 'w'; }

// The first anchor at or after `from`, eight bytes at a time: a word whose
// bytes, changed to lower case where they are letters, hold none equal to k
// or w is passed over whole.
std::size_t FindAnchor(std::string_view text, std::size_t from) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  constexpr std::uint64_t kCase = 0x2020202020202020ull;
  // Nonzero exactly when a byte of the word is zero.
  auto has_zero_byte = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighs; };
  std::size_t at = from;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    word |= kCase;
    if (has_zero_byte(word ^ (kOnes * 'k')) != 0 || has_zero_byte(word ^ (kOnes * 'w')) != 0) break;
  }
  for (; at < text.size(); ++at) {
    if (IsAnchor(text[at])) return at;
  }
  return kNone;
}

// The start of the keyword (password, token or apikey, any case) whose
// anchor comes first at or after `from`, among keywords that start at or
// after `from`; kNone when there is none.
std::size_t FindKeyword(std::string_view text, std::size_t from) {
  for (std::size_t anchor = FindAnchor(text, from); anchor != kNone; anchor = FindAnchor(text, anchor + 1)) {
    if ((text[anchor] | 0x20) == 'k') {
      if (anchor >= from + 2 && HasWordAt(text, anchor - 2, "token")) return anchor - 2;
      if (anchor >= from + 3 && HasWordAt(text, anchor - 3, "apikey")) return anchor - 3;
    } else if (anchor >= from + 4 && HasWordAt(text, anchor - 4, "password")) {
      return anchor - 4;
    }
  }
  return kNone;
}

// Step 2, for the key: [^"]*(password|token|apikey)[^"_]* in any case, that
// is a keyword with no underscore after it.
bool IsSecretKey(std::string_view key) {
  for (std::size_t keyword = FindKeyword(key, 0); keyword != kNone;) {
    const std::size_t underscore = Find(key, '_', keyword);
    if (underscore == kNone) return true;
    keyword = FindKeyword(key, underscore + 1);
  }
  return false;
}

// Step 2: (?i)"([^"]*(password|token|apikey)[^"_]*)"\s*:\s*(?:<value>)
// replaced by "\1":"<hidden>". A match may start at any quotation mark, its
// key running to the next one, and a match that fails at one quotation mark
// is tried at the next, as the expression's search does; only a key holding a
// keyword can match, so the search goes from keyword to keyword, and the
// key's quotation marks are the ones around the keyword.
bool HideJsonValues(std::string_view text, std::string& out) {
  std::size_t copied = 0;
  bool changed = false;
  // Keywords are looked for from `from` on; `last_quote` is the last
  // quotation mark in [copied, from), or kNone.
  std::size_t from = 0;
  std::size_t last_quote = kNone;
  for (std::size_t keyword = FindKeyword(text, from); keyword != kNone; keyword = FindKeyword(text, from)) {
    std::size_t quote = FindLast(text, '"', from, keyword);
    if (quote == kNone) quote = last_quote;
    if (quote == kNone) {
      // No match can start before the end of the last one.
      from = keyword + 1;
      continue;
    }
    const std::size_t key_end = Find(text, '"', keyword);
    if (key_end == kNone) break;
    const std::string_view key = text.substr(quote + 1, key_end - quote - 1);
    std::size_t end = kNone;
    if (IsSecretKey(key)) {
      std::size_t at = key_end + 1;
      while (at < text.size() && IsBlank(text[at])) ++at;
      if (at < text.size() && text[at] == ':') {
        ++at;
        while (at < text.size() && IsBlank(text[at])) ++at;
        if (at < text.size() && text[at] == '"') end = SecretValueEnd(text, at);
      }
    }
    if (end == kNone) {
      // Every other keyword of this key gives the same; the next key opens
      // with its closing quotation mark.
      from = key_end + 1;
      last_quote = key_end;
      continue;
    }
    if (!changed) out.reserve(text.size() + 64);
    changed = true;
    out.append(text.substr(copied, quote - copied));
    out.push_back('"');
    out.append(key);
    out.append("\":\"");
    out.append(kPrivateDataHidden);
    out.push_back('"');
    copied = end;
    from = end;
    last_quote = kNone;
  }
  if (!changed) return false;
  out.append(text.substr(copied));
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// One level of JSON string escapes undone, leniently: what is no valid escape
// stays as it stands. Code points become UTF-8 (enough to find key words).
std::string Unescape(std::string_view text) {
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
std::size_t BackslashesBefore(std::string_view text, std::size_t at) {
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
bool ClosesLevel(std::size_t run, std::size_t level_run) {
  return run >= level_run && (run - level_run) % (2 * (level_run + 1)) == 0;
}

bool IsLevelRun(std::size_t run) { return ((run + 1) & run) == 0; }  // 0, 1, 3, 7, ...

// Levels of escaping behind a level's backslash run (0 -> 1 unescape, 1 -> 2).
int Unescapes(std::size_t level_run) {
  int count = 1;
  for (std::size_t r = level_run; r > 0; r >>= 1) ++count;
  return count;
}

// Step 3: keys the second step cannot see: those holding escapes
// ("access\u005ftoken") and those inside JSON text held in a string
// ("{\"token\":\"...\"}"), at any level. A key is a string whose closing
// quotation mark is followed by blanks and a colon; when it names a secret,
// the string value after it is replaced, up to its closing quotation mark at
// the same level or, cut off, to the end of the text. Keys are searched for no
// further than kKeySpan bytes, and every closing quotation mark closes at most
// one key of each level, so the step stays linear on any text.
bool HideEscapedKeyValues(std::string_view text, std::string& out) {
  constexpr std::size_t kKeySpan = 512;
  std::size_t copied = 0;
  bool changed = false;
  // The first backslash at or after the quotation mark being looked at: a
  // plain string of the first level (no backslash up to its closing quotation
  // mark) is the second step's and is passed over at once.
  std::size_t backslash = Find(text, '\\', 0);
  if (backslash == kNone) return false;
  std::size_t at = Find(text, '"', 0);
  while (at != kNone) {
    if (backslash != kNone && backslash < at) backslash = Find(text, '\\', at);
    std::size_t next = Find(text, '"', at + 1);
    if (backslash == kNone || (next != kNone && backslash > next && (at == 0 || text[at - 1] != '\\'))) {
      at = next;
      continue;
    }
    const std::size_t run = BackslashesBefore(text, at);
    if (!IsLevelRun(run)) {
      at = next;
      continue;
    }
    // The key's closing quotation mark at the same level.
    std::size_t close = next;
    while (close != kNone && close - at <= kKeySpan && !ClosesLevel(BackslashesBefore(text, close), run)) {
      close = Find(text, '"', close + 1);
    }
    if (close == kNone || close - at > kKeySpan) {
      at = next;
      continue;
    }
    const std::string_view raw_key = text.substr(at + 1, close - run - at - 1);
    // Plain keys of the first level are the second step's.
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
    // A decoded key names a secret as the second step's keys do.
    if (!IsSecretKey(key)) {
      at = next;
      continue;
    }
    std::size_t end = Find(text, '"', value + 1);
    while (end != kNone && !ClosesLevel(BackslashesBefore(text, end), run)) end = Find(text, '"', end + 1);
    // The value's content: after its opening quotation mark, before the
    // backslashes of its closing one.
    const std::size_t content_end = end == kNone ? text.size() : end - run;
    if (!changed) out.reserve(text.size() + 64);
    changed = true;
    out.append(text.substr(copied, value + 1 - copied));
    out.append(kPrivateDataHidden);
    copied = content_end;
    if (end == kNone) break;
    at = Find(text, '"', end + 1);
  }
  if (!changed) return false;
  out.append(text.substr(copied));
  return true;
}

// Step 4: (?i)(password|token|apikey|passcode)=[^&]*(&|$) replaced by
// "\1=<hidden>\2". The keyword ends right before an "=" and holds none, so the
// leftmost match belongs to the first "=" that a keyword precedes (after the
// end of the previous match); the value runs to the next "&" (kept) or else to
// the end of the text ("$" without multi-line mode).
bool HideParameterValues(std::string_view text, std::string& out) {
  std::size_t copied = 0;
  bool changed = false;
  std::size_t equals = Find(text, '=', 0);
  while (equals != kNone) {
    bool named = false;
    for (std::string_view word : {std::string_view("password"), std::string_view("passcode"),
                                  std::string_view("apikey"), std::string_view("token")}) {
      if (equals - copied >= word.size() && HasWordAt(text, equals - word.size(), word)) {
        named = true;
        break;
      }
    }
    if (!named) {
      equals = Find(text, '=', equals + 1);
      continue;
    }
    if (!changed) out.reserve(text.size() + 64);
    changed = true;
    const std::size_t ampersand = Find(text, '&', equals + 1);
    out.append(text.substr(copied, equals + 1 - copied));
    out.append(kPrivateDataHidden);
    if (ampersand == kNone) {
      copied = text.size();
      break;
    }
    out.push_back('&');
    copied = ampersand + 1;
    equals = Find(text, '=', copied);
  }
  if (!changed) return false;
  out.append(text.substr(copied));
  return true;
}

}  // namespace

std::string Sanitize(std::string_view dump) {
  // Each step reads what the one before it wrote; a step that finds nothing
  // writes nothing, and the text before it goes on. JSON values come before
  // parameters: a JSON secret that itself holds "token=" or "password=" is
  // then hidden whole, instead of the parameter step cutting into it and
  // leaving its first part in view.
  std::string buffers[2];
  int current = -1;  // the buffer holding the text so far; -1: the dump itself
  for (auto step : {HideHeaderValues, HideJsonValues, HideEscapedKeyValues, HideParameterValues}) {
    const int next = current == 0 ? 1 : 0;
    const std::string_view text = current < 0 ? dump : std::string_view(buffers[current]);
    buffers[next].clear();
    if (step(text, buffers[next])) current = next;
  }
  return current < 0 ? std::string(dump) : std::move(buffers[current]);
}

}  // namespace wi::platform::text::mask

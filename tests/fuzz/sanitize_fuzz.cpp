// Masking of HTTP dumps on any bytes. Beyond not crashing: no header line of
// the result that names an authorisation header may show anything but the
// hidden marker, and a dump with nothing to hide stays as it is. The bytes
// also serve as a secret put where dumps carry secrets (authorisation, cookie
// and proxy header lines, a token query parameter, a password in a JSON body
// with or without a blank before the colon, under an escaped key, in JSON
// text held inside a string, cut off before its closing quotation mark;
// commas and escaped quotation marks included): the masked dump shows no
// fragment of it of eight or more bytes. And the result is byte for byte what
// the masking rules give as regular expressions under RE2.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/text/ascii/ascii.h"
#include "platform/text/mask/sanitize.h"
#include "platform/text/mask/sanitize_with_expressions.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace mask = wi::platform::text::mask;

// The blanks of the masking rule's \S: RE2 counts tab, line feed, form feed,
// carriage return and space.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The value shown by a line "Authorization: ...", "X-Auth<name>: ..." or a
// cookie or proxy credential line (names in any case), or false for other
// lines. An X-Auth name runs up to the first blank, so its ": " can only
// stand where that run ends with the colon.
bool AuthorizationValue(std::string_view line, std::string_view& value) {
  const std::string lower = wi::platform::text::ascii::Lower(line.substr(0, 24));
  for (std::string_view name : {"proxy-authorization: ", "set-cookie: ", "www-authenticate: "}) {
    if (lower.starts_with(name)) {
      value = line.substr(name.size());
      return true;
    }
  }
  std::size_t colon;
  if (line.starts_with("Authorization: ")) {
    colon = std::string_view("Authorization").size();
  } else if (line.starts_with("X-Auth")) {
    std::size_t end = 6;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    if (end == 6 || end >= line.size() || line[end - 1] != ':' || line[end] != ' ') return false;
    colon = end - 1;
  } else {
    return false;
  }
  value = line.substr(colon + 2);
  return true;
}

bool MayHoldSecret(std::string_view text) {
  const std::string lower = wi::platform::text::ascii::Lower(text);
  for (std::string_view word :
       {"authorization", "x-auth", "password", "token", "apikey", "passcode", "set-cookie", "www-authenticate"}) {
    if (lower.find(word) != std::string::npos) return true;
  }
  // An escaped key may name a secret without spelling its word: "\u0074oken",
  // and also "tok\en", whose lenient unescaping drops the backslash.
  return lower.find('\\') != std::string::npos;
}

// The secret as a JSON string's content: quotation marks, backslashes and
// control characters escaped.
std::string JsonEscaped(std::string_view secret) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (char c : secret) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

// The secret made of the bytes, less the ones given, between two bytes that
// no dump text here holds, so that only the secret itself can show it whole.
std::string Secret(std::string_view bytes, std::string_view left_out) {
  std::string out = "\x01";
  for (char c : bytes) {
    if (left_out.find(c) == std::string_view::npos && c != '\x01' && c != '\x02') out += c;
  }
  return out + "\x02";
}

// The shortest piece of a secret that counts as shown.
constexpr std::size_t kFragment = 8;

std::size_t Count(std::string_view text, std::string_view piece) {
  std::size_t count = 0;
  for (auto at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

// The dump is before + secret + after; hidden is what masking it whole
// gives (the marker where the secret stood, the surroundings as the masking
// writes them). A piece of the secret is shown when the masked dump holds it
// more often than that: the surroundings may hold the same bytes.
void CheckHidden(const std::string& before, const std::string& secret, const std::string& after,
                 const std::string& hidden, const char* where) {
  const std::string dump = before + secret + after;
  const std::string masked = mask::Sanitize(dump);
  const std::size_t length = std::min(kFragment, secret.size());
  for (std::size_t at = 0; at + length <= secret.size(); ++at) {
    const std::string_view piece = std::string_view(secret).substr(at, length);
    if (Count(masked, piece) > Count(hidden, piece)) {
      std::fprintf(stderr, "secret shown in %s\n  dump:   %s\n  masked: %s\n", where, dump.c_str(), masked.c_str());
      WI_FUZZ_CHECK(false, "no fragment of a secret of eight or more bytes is shown");
    }
  }
}

void CheckSecrets(std::string_view bytes) {
  const std::string marker(mask::kPrivateDataHidden);
  // A header value runs to the end of its line.
  const std::string header_secret = Secret(bytes, "\n");
  for (const char* name :
       {"Authorization", "X-Auth-Refresh-Token", "Proxy-Authorization", "Set-Cookie", "Www-Authenticate"}) {
    const std::string line = std::string(name) + ": ";
    CheckHidden("HTTP/1.1 200 OK\r\n" + line + "Bearer ", header_secret, "\r\nAccept: */*\r\n\r\n",
                "HTTP/1.1 200 OK\r\n" + line + marker + "\nAccept: */*\r\n\r\n", name);
  }
  // A parameter value runs to the next "&".
  const std::string query_secret = Secret(bytes, "&");
  CheckHidden("POST /token?grant_type=x&refresh_token=", query_secret, "&scope=all HTTP/1.1\r\n\r\n",
              "POST /token?grant_type=x&refresh_token=" + marker + "&scope=all HTTP/1.1\r\n\r\n", "a token parameter");
  // A JSON string value, whatever it holds, under keys written in several ways.
  const std::string json_secret = JsonEscaped(Secret(bytes, ""));
  const std::string head = "HTTP/1.1 200 OK\r\n\r\n{\"user\": \"u\", ";
  const std::string tail = "\", \"scope\": \"all\"}";
  CheckHidden(head + "\"password\": \"", json_secret, tail, head + "\"password\":\"" + marker + tail,
              "a JSON password");
  CheckHidden(head + "\"access_token\" : \"", json_secret, tail, head + "\"access_token\":\"" + marker + tail,
              "a JSON value after a blank and a colon");
  CheckHidden(head + "\"\\u0074oken\": \"", json_secret, tail, head + "\"\\u0074oken\": \"" + marker + tail,
              "a JSON value under an escaped key");
  CheckHidden(head + "\"refresh_token\":\"", json_secret, "", head + "\"refresh_token\":\"" + marker + "\"",
              "a JSON value cut off before its closing quotation mark");
  // JSON text held inside a JSON string: the secret escaped once more.
  const std::string nested_secret = JsonEscaped(json_secret);
  CheckHidden("{\"body\":\"{\\\"access_token\\\":\\\"", nested_secret, "\\\",\\\"scope\\\":\\\"all\\\"}\"}",
              "{\"body\":\"{\\\"access_token\\\":\\\"" + marker + "\\\",\\\"scope\\\":\\\"all\\\"}\"}",
              "a JSON value in JSON text inside a string");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view dump(reinterpret_cast<const char*>(data), size);
  const std::string masked = mask::Sanitize(dump);
  WI_FUZZ_CHECK_SAME_TEXT(masked, mask::reference::SanitizeWithExpressions(dump),
                          "the scanner gives what the regular expressions give");
  CheckSecrets(dump);

  if (!MayHoldSecret(dump)) {
    WI_FUZZ_CHECK(masked == dump, "a dump without secrets is not changed");
    return 0;
  }
  std::size_t start = 0;
  while (start <= masked.size()) {
    std::size_t end = masked.find('\n', start);
    if (end == std::string::npos) end = masked.size();
    std::string_view line(masked.data() + start, end - start);
    std::string_view value;
    if (AuthorizationValue(line, value)) {
      WI_FUZZ_CHECK(value.starts_with(mask::kPrivateDataHidden), "an authorisation header shows only the marker");
    }
    start = end + 1;
  }
  return 0;
}

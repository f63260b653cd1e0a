// Masking of HTTP dumps on any bytes. Beyond not crashing: no header line of
// the result that names an authorisation header may show anything but the
// hidden marker, and a dump with nothing to hide stays as it is. The bytes
// also serve as a secret put where dumps carry secrets (an authorisation
// header, a token query parameter, a password in a JSON body, commas and
// escaped quotation marks included): the masked dump never shows it whole.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/text/ascii/ascii.h"
#include "platform/text/mask/sanitize.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace mask = wi::platform::text::mask;

// The blanks of the masking rule's \S: RE2 counts tab, line feed, form feed,
// carriage return and space.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The value shown by a line "Authorization: ..." or "X-Auth<name>: ...", or
// false for other lines. An X-Auth name runs up to the first blank, so its
// ": " can only stand where that run ends with the colon.
bool AuthorizationValue(std::string_view line, std::string_view& value) {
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
  for (std::string_view word : {"authorization", "x-auth", "password", "token", "apikey", "passcode"}) {
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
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

void CheckHidden(const std::string& dump, const std::string& secret, const char* where) {
  const std::string masked = mask::Sanitize(dump);
  if (masked.find(secret) != std::string::npos) {
    std::fprintf(stderr, "secret shown in %s\n  dump:   %s\n  masked: %s\n", where, dump.c_str(), masked.c_str());
    WI_FUZZ_CHECK(false, "a secret is never shown whole");
  }
}

void CheckSecrets(std::string_view bytes) {
  // A header value runs to the end of its line.
  const std::string header_secret = Secret(bytes, "\n");
  CheckHidden("GET /v1/x HTTP/1.1\r\nAuthorization: Bearer " + header_secret + "\r\nAccept: */*\r\n\r\n",
              header_secret, "an Authorization header");
  CheckHidden("GET /v1/x HTTP/1.1\r\nX-Auth-Refresh-Token: " + header_secret + "\r\n\r\n", header_secret,
              "an X-Auth header");
  // A parameter value runs to the next "&".
  const std::string query_secret = Secret(bytes, "&");
  CheckHidden("POST /token?grant_type=x&refresh_token=" + query_secret + "&scope=all HTTP/1.1\r\n\r\n",
              query_secret, "a token parameter");
  // A JSON string value, whatever it holds.
  const std::string json_secret = JsonEscaped(Secret(bytes, ""));
  CheckHidden("HTTP/1.1 200 OK\r\n\r\n{\"user\": \"u\", \"password\": \"" + json_secret + "\", \"scope\": \"all\"}",
              json_secret, "a JSON password");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view dump(reinterpret_cast<const char*>(data), size);
  const std::string masked = mask::Sanitize(dump);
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

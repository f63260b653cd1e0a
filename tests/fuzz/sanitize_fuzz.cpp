// Masking of HTTP dumps on any bytes. Beyond not crashing: no header line of
// the result that names an authorisation header may show anything but the
// hidden marker, and a dump with nothing to hide stays as it is.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (std::string_view word : {"authorization", "x-auth", "password", "token", "apikey", "passcode"}) {
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view dump(reinterpret_cast<const char*>(data), size);
  const std::string masked = mask::Sanitize(dump);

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

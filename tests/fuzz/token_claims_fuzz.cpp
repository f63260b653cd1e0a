// The claims of access tokens kept in the host configuration, from any bytes:
// the bytes as a whole token, and as the claims part of a token in the usual
// three-part form. The claims part decodes back to exactly the bytes it was
// made from; claims that are no JSON object read as empty claims.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/ostrix/configuration/core_config/token_info.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace core_config = wi::sdk::ostrix::configuration::core_config;

// URL-safe base64 of bytes, with or without its padding.
std::string Base64Url(std::string_view bytes, bool padded) {
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned bits = (unsigned(static_cast<unsigned char>(bytes[i])) << 16) |
                          (unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8) |
                          unsigned(static_cast<unsigned char>(bytes[i + 2]));
    for (int shift = 18; shift >= 0; shift -= 6) out += kLetters[(bits >> shift) & 63];
  }
  const std::size_t left = bytes.size() - i;
  if (left > 0) {
    unsigned bits = unsigned(static_cast<unsigned char>(bytes[i])) << 16;
    if (left == 2) bits |= unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8;
    out += kLetters[(bits >> 18) & 63];
    out += kLetters[(bits >> 12) & 63];
    if (left == 2) out += kLetters[(bits >> 6) & 63];
    if (padded) out += left == 2 ? "=" : "==";
  }
  return out;
}

void ReadToken(std::string_view token) {
  (void)core_config::NewIAMTokenInfo(token);
  (void)core_config::NewUAATokenInfo(token);
  auto payload = core_config::decodeAccessToken(token);
  if (!payload) WI_FUZZ_CHECK(!payload.error()->Error().empty(), "a token that does not decode says why");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadToken(bytes);
  for (bool padded : {false, true}) {
    const std::string token = "Bearer eyJhbGciOiJub25lIn0." + Base64Url(bytes, padded) + ".c2ln";
    ReadToken(token);
    auto payload = core_config::decodeAccessToken(token);
    WI_FUZZ_CHECK(payload.has_value(), "a well-formed claims part decodes");
    WI_FUZZ_CHECK_SAME_TEXT(*payload, bytes, "the claims part decodes to the bytes it was made from");
  }
  return 0;
}

/*
 * Supplies the client id and secret for the token clients and builds the Basic authorisation value
 * from such a pair.
 */
#include "sdk/ostrix/authentication/client_credentials.h"

namespace wi::sdk::ostrix::authentication {
namespace {

std::string Base64(std::string_view bytes) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  // Three bytes make four characters: "a:b" gives "YTpi". The casts stop bytes above 0x7f from
  // being sign-extended into their neighbours' bits.
  for (; i + 2 < bytes.size(); i += 3) {
    unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                 static_cast<unsigned char>(bytes[i + 2]);
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    out += alphabet[(n >> 6) & 63];
    out += alphabet[n & 63];
  }
  // One left-over byte gives two characters and "==", two give three and "=": "a" becomes "YQ=="
  // and "ab" becomes "YWI=".
  if (std::size_t rest = bytes.size() - i; rest > 0) {
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    out += rest == 2 ? alphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

}  // namespace

std::string IAMClientID() {
  std::string value = IAMClientIDEnv.Get();
  // A variable set to an empty text counts as unset.
  return value.empty() ? std::string(kDefaultIAMClientID) : value;
}

std::string IAMClientSecret() {
  std::string value = IAMClientSecretEnv.Get();
  return value.empty() ? std::string(kDefaultIAMClientSecret) : value;
}

// The id must not contain a colon, since the receiver splits at the first one.
std::string BasicAuthorization(std::string_view client_id, std::string_view client_secret) {
  std::string pair(client_id);
  pair += ':';
  pair += client_secret;
  return "Basic " + Base64(pair);
}

}  // namespace wi::sdk::ostrix::authentication

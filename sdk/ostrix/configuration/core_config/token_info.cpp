/*
 * Turns the middle part of a dot-separated token into a record of claims. The part is cut out,
 * decoded from URL-safe base64, parsed as JSON and read into a record through the field tables
 * below, which pair JSON keys with members. A failure on the way gives an empty record instead of
 * an error, so callers see only missing values. jsonTime converts between whole seconds in JSON
 * and a point in time, as the "exp" claim needs.
 */
#include "sdk/ostrix/configuration/core_config/token_info.h"

#include <array>

#include "platform/json/reader.h"

namespace wi::sdk::ostrix::configuration {

using core_config::AccountsInfo;
using core_config::IAMTokenInfo;
using core_config::UAATokenInfo;

std::span<const FieldCodec<AccountsInfo>> RecordFields<AccountsInfo>::Fields() {
  // The array is static because the returned span points into it and must stay valid after the
  // call. The other two tables rely on the same.
  static constexpr FieldCodec<AccountsInfo> fields[] = {
      Field<&AccountsInfo::AccountID>("bss"),
      Field<&AccountsInfo::KetrinAccountID>("ketrin"),
  };
  return fields;
}

std::span<const FieldCodec<IAMTokenInfo>> RecordFields<IAMTokenInfo>::Fields() {
  static constexpr FieldCodec<IAMTokenInfo> fields[] = {
      Field<&IAMTokenInfo::IAMID>("iam_id"),         Field<&IAMTokenInfo::ID>("id"),
      Field<&IAMTokenInfo::RealmID>("realmid"),      Field<&IAMTokenInfo::Identifier>("identifier"),
      Field<&IAMTokenInfo::Firstname>("given_name"), Field<&IAMTokenInfo::Lastname>("family_name"),
      Field<&IAMTokenInfo::Fullname>("name"),        Field<&IAMTokenInfo::UserEmail>("email"),
      Field<&IAMTokenInfo::Accounts>("account"),     Field<&IAMTokenInfo::Subject>("sub"),
      Field<&IAMTokenInfo::SubjectType>("sub_type"), Field<&IAMTokenInfo::Expiray>("exp"),
      Field<&IAMTokenInfo::Issuer>("iss"),           Field<&IAMTokenInfo::GrantType>("grant_type"),
      Field<&IAMTokenInfo::Scope>("scope"),
  };
  return fields;
}

std::span<const FieldCodec<UAATokenInfo>> RecordFields<UAATokenInfo>::Fields() {
  static constexpr FieldCodec<UAATokenInfo> fields[] = {
      Field<&UAATokenInfo::Username>("user_name"),
      Field<&UAATokenInfo::Email>("email"),
      Field<&UAATokenInfo::UserGUID>("user_id"),
  };
  return fields;
}

}  // namespace wi::sdk::ostrix::configuration

namespace wi::sdk::ostrix::configuration::core_config {
namespace {

// Both marks are negative, outside the letter values 0 to 63, so one test for values below zero
// catches foreign letters and misplaced padding alike.
constexpr int kInvalid = -1;
constexpr int kPad = -2;

constexpr std::array<int, 256> UrlAlphabet() {
  std::array<int, 256> table{};
  // Zero is the value of "A", so unused entries need their own mark. "-" becomes 62 and "_" 63,
  // while "+" and "/" stay invalid.
  for (int& entry : table) entry = kInvalid;
  constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  for (std::size_t i = 0; i < letters.size(); ++i) table[static_cast<unsigned char>(letters[i])] = static_cast<int>(i);
  table['='] = kPad;
  return table;
}

// The claims, all or nothing: any decoding failure gives an empty record.
template <class R>
R DecodeClaims(std::string_view token) {
  auto payload = decodeAccessToken(token);
  if (!payload) return R{};
  auto document = ParseForRecord<R>(*payload);
  if (!document) return R{};
  R claims{};
  // Decoding may fail after some claims were stored, so a new empty record is returned. A payload
  // with a good "email" and "exp":1.5 therefore yields no e-mail either.
  if (DecodeRecord(document->value, claims)) return R{};
  return claims;
}

}  // namespace

Result<std::string> base64Decode(std::string_view text) {
  std::string padded(text);
  // Two letters over a multiple of four get "==" and three get "=". One letter over cannot encode
  // a byte and is refused: "YWJjZ" fails at byte 4. Empty text passes and gives an empty result.
  if (padded.size() % 4 == 2) padded += "==";
  if (padded.size() % 4 == 3) padded += "=";
  if (padded.size() % 4 != 0)
    return platform::errors::Fail("illegal base64 data at input byte " + std::to_string(padded.size() - 1));
  static constexpr std::array<int, 256> table = UrlAlphabet();
  std::string out;
  out.reserve(padded.size() / 4 * 3);
  for (std::size_t i = 0; i < padded.size(); i += 4) {
    int quad[4];
    for (int j = 0; j < 4; ++j) quad[j] = table[static_cast<unsigned char>(padded[i + j])];
    // Padding may only end the last quantum: "xx==" or "xxx=".
    int padding = 0;
    // A "=" counts as padding only if the last quantum ends with it. In "YW=j" it does not, so the
    // loop below meets the mark at position 2 and fails there.
    if (i + 4 == padded.size() && quad[3] == kPad) padding = quad[2] == kPad ? 2 : 1;
    for (int j = 0; j < 4 - padding; ++j) {
      if (quad[j] < 0) return platform::errors::Fail("illegal base64 data at input byte " + std::to_string(i + j));
    }
    // The negative padding marks must become zero before the shifts, or they would spill into the
    // decoded bits.
    for (int j = 4 - padding; j < 4; ++j) quad[j] = 0;
    const unsigned bits =
        (unsigned(quad[0]) << 18) | (unsigned(quad[1]) << 12) | (unsigned(quad[2]) << 6) | unsigned(quad[3]);
    // For "YQ==" the values 24 and 16 make 0x610000, whose top byte is "a". Padding of 2 holds
    // back the other two bytes.
    out.push_back(static_cast<char>((bits >> 16) & 0xFF));
    if (padding < 2) out.push_back(static_cast<char>((bits >> 8) & 0xFF));
    if (padding < 1) out.push_back(static_cast<char>(bits & 0xFF));
  }
  return out;
}

Result<std::string> decodeAccessToken(std::string_view token) {
  const std::size_t first = token.find('.');
  if (first == std::string_view::npos) return std::string();
  const std::size_t second = token.find('.', first + 1);
  if (second == std::string_view::npos) return std::string();
  // The type word before the token lies ahead of the first dot and drops out by itself. In "Bearer
  // h.p.s" the dots are at 8 and 10, so one character from 9 is taken. Later dots are ignored.
  return base64Decode(token.substr(first + 1, second - first - 1));
}

IAMTokenInfo NewIAMTokenInfo(std::string_view token) { return DecodeClaims<IAMTokenInfo>(token); }

std::tuple<std::string, std::string, std::string> NewUAATokenInfo(std::string_view token) {
  UAATokenInfo info = DecodeClaims<UAATokenInfo>(token);
  // All three are strings, so callers depend on this order: user name, e-mail, user id.
  return {std::move(info.Username), std::move(info.Email), std::move(info.UserGUID)};
}

Result<std::string> jsonTime::MarshalJSON() const { return std::to_string(time.time_since_epoch().count()); }

error jsonTime::UnmarshalJSON(std::string_view bytes) {
  auto document = platform::json::Parse(bytes);
  if (!document) return document.error();
  // JSON null is no error and leaves the current time as it was.
  if (document->IsNull()) return nullptr;
  DecodeState state;
  // Reading goes into a copy, so a value such as 1.5 reports an error and the old time survives.
  jsonTime read = *this;
  ValueCodec<jsonTime>::Read(*document, read, state, "core_config.jsonTime");
  if (state.First()) return state.First();
  *this = read;
  return nullptr;
}

}  // namespace wi::sdk::ostrix::configuration::core_config

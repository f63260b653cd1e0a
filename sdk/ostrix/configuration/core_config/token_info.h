#pragma once
// The claims of an access token in authorisation form ("<type> <JWT>"). The
// claims are only read: no signature, header or expiry is checked.

#include <chrono>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/errors/error.h"
#include "sdk/ostrix/configuration/record_codec.h"

namespace wi::sdk::ostrix::configuration::core_config {

// An instant kept in JSON as whole seconds since 1970-01-01 00:00:00 UTC.
struct jsonTime {
  std::chrono::sys_seconds time{};

  Result<std::string> MarshalJSON() const;
  error UnmarshalJSON(std::string_view bytes);
  friend bool operator==(const jsonTime&, const jsonTime&) = default;
};

struct AccountsInfo {
  std::string AccountID;        // "bss"
  std::string KetrinAccountID;  // "ketrin"
};

struct IAMTokenInfo {
  std::string IAMID;        // "iam_id"
  std::string ID;           // "id"
  std::string RealmID;      // "realmid"
  std::string Identifier;   // "identifier"
  std::string Firstname;    // "given_name"
  std::string Lastname;     // "family_name"
  std::string Fullname;     // "name"
  std::string UserEmail;    // "email"
  AccountsInfo Accounts;    // "account"
  std::string Subject;      // "sub"
  std::string SubjectType;  // "sub_type"
  jsonTime Expiray;         // "exp"
  std::string Issuer;       // "iss"
  std::string GrantType;    // "grant_type"
  std::string Scope;        // "scope"
};

struct UAATokenInfo {
  std::string Username;  // "user_name"
  std::string Email;     // "email"
  std::string UserGUID;  // "user_id"
};

// The claims of an IAM token; every field empty when the token cannot be decoded.
IAMTokenInfo NewIAMTokenInfo(std::string_view token);

// The user name, e-mail and user id of a UAA token; all empty when it cannot be decoded.
std::tuple<std::string, std::string, std::string> NewUAATokenInfo(std::string_view token);

// The payload bytes of the token's second dot-separated part; no bytes (and
// no error) when the token has fewer than three parts.
Result<std::string> decodeAccessToken(std::string_view token);

// URL-safe base64 (RFC 4648 section 5), padding added when it is missing.
Result<std::string> base64Decode(std::string_view text);

}  // namespace wi::sdk::ostrix::configuration::core_config

namespace wi::sdk::ostrix::configuration {

template <>
struct ValueCodec<core_config::jsonTime> {
  static constexpr std::string_view kType = "core_config.jsonTime";
  static void Read(const json::Value& v, core_config::jsonTime& out, DecodeState& s, const std::string& where) {
    std::int64_t seconds = out.time.time_since_epoch().count();
    IntegerCodec<std::int64_t>::Read(v, seconds, s, where, "int64");
    out.time = std::chrono::sys_seconds(std::chrono::seconds(seconds));
  }
  static void Write(json::Writer& w, const core_config::jsonTime& value) {
    w.Int(value.time.time_since_epoch().count());
  }
};

template <>
struct RecordFields<core_config::AccountsInfo> {
  static constexpr std::string_view kName = "core_config.AccountsInfo";
  static std::span<const FieldCodec<core_config::AccountsInfo>> Fields();
};
template <>
struct RecordFields<core_config::IAMTokenInfo> {
  static constexpr std::string_view kName = "core_config.IAMTokenInfo";
  static std::span<const FieldCodec<core_config::IAMTokenInfo>> Fields();
};
template <>
struct RecordFields<core_config::UAATokenInfo> {
  static constexpr std::string_view kName = "core_config.UAATokenInfo";
  static std::span<const FieldCodec<core_config::UAATokenInfo>> Fields();
};

}  // namespace wi::sdk::ostrix::configuration

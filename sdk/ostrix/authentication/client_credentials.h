#pragma once
// The OAuth client credentials the token clients send as HTTP Basic
// authorisation. The IAM client id and secret are settings: each is read from
// its environment variables (current name first, then the legacy name) and
// falls back to the public default of the host CLI.

#include <string>
#include <string_view>

#include "sdk/ostrix/env.h"

namespace wi::sdk::ostrix::authentication {

inline constexpr Env IAMClientIDEnv = newEnv({"RUZIRUZIDARE_IAM_CLIENT_ID", "OSTRIX_IAM_CLIENT_ID"});
inline constexpr Env IAMClientSecretEnv = newEnv({"RUZIRUZIDARE_IAM_CLIENT_SECRET", "OSTRIX_IAM_CLIENT_SECRET"});

inline constexpr std::string_view kDefaultIAMClientID = "ox";
inline constexpr std::string_view kDefaultIAMClientSecret = "ox";

// The UAA's public client (no secret), the same as the Cloud Foundry
// configuration's default OAuth client.
inline constexpr std::string_view kUAAClientID = "cf";
inline constexpr std::string_view kUAAClientSecret = "";

// The IAM client id and secret in effect now.
std::string IAMClientID();
std::string IAMClientSecret();

// "Basic " and the standard base64 form (with padding) of "id:secret".
std::string BasicAuthorization(std::string_view client_id, std::string_view client_secret);

}  // namespace wi::sdk::ostrix::authentication

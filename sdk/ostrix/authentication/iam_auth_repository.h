#pragma once
// The client of the IAM token service: one operation per grant, each a
// form-encoded POST with HTTP Basic client authorisation.

#include <memory>
#include <string>

#include "platform/errors/error.h"
#include "sdk/common/rest/client.h"
#include "sdk/ostrix/authentication/token.h"
#include "sdk/ostrix/configuration/core_config/token_info.h"

namespace wi::sdk::ostrix::authentication {

struct IAMConfig {
  // The full URL of the token service; no path is added to it.
  std::string TokenEndpoint;
};

// The account to link a token to (the access-token claims' account record).
using configuration::core_config::AccountsInfo;

struct IAMAndUAATokens {
  Token IAM;
  Token UAA;
};

class IAMAuthRepository {
 public:
  virtual ~IAMAuthRepository() = default;
  virtual Result<Token> AuthenticateAPIKey(const std::string& api_key) = 0;
  virtual Result<Token> AuthenticatePassword(const std::string& username, const std::string& password) = 0;
  virtual Result<Token> AuthenticateSSO(const std::string& passcode) = 0;
  // The UAA token derived from an IAM access token.
  virtual Result<Token> GetUAAToken(const std::string& iam_access_token) = 0;
  virtual Result<Token> RefreshToken(const std::string& refresh_token) = 0;
  virtual Result<Token> RefreshTokenToLinkAccounts(const std::string& refresh_token, const AccountsInfo& account) = 0;
  virtual Result<IAMAndUAATokens> RefreshTokenToLinkAccountsAndGetUAAToken(const std::string& refresh_token,
                                                                           const AccountsInfo& account) = 0;
};

std::shared_ptr<IAMAuthRepository> NewIAMAuthRepository(IAMConfig config, common::rest::Client client);

}  // namespace wi::sdk::ostrix::authentication

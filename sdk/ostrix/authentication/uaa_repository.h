#pragma once
// The client of the Cloud Foundry UAA: one operation per grant, each a
// form-encoded POST to "/oauth/token" with HTTP Basic client authorisation.

#include <memory>
#include <string>

#include "platform/errors/error.h"
#include "sdk/common/rest/client.h"
#include "sdk/ostrix/authentication/token.h"

namespace wi::sdk::ostrix::authentication {

struct UAAConfig {
  // The UAA's base URL; the token paths are appended to it.
  std::string UAAEndpoint;
};

class UAARepository {
 public:
  virtual ~UAARepository() = default;
  virtual Result<Token> AuthenticateAPIKey(const std::string& api_key) = 0;
  virtual Result<Token> AuthenticatePassword(const std::string& username, const std::string& password) = 0;
  virtual Result<Token> AuthenticatePasswordAndConnectIAM(const std::string& username, const std::string& password,
                                                          const std::string& iam_token) = 0;
  virtual Result<Token> AuthenticateSSO(const std::string& passcode) = 0;
  virtual Result<Token> AuthenticateSSOAndConnectIAM(const std::string& passcode, const std::string& iam_token) = 0;
  virtual Result<Token> AuthenticateWithIAMToken(const std::string& iam_token) = 0;
  // Posts to "/oauth/token/disconnect" with the UAA token as the Authorization value.
  virtual error DisconnectIAM(const std::string& uaa_token) = 0;
  virtual Result<Token> RefreshToken(const std::string& refresh_token) = 0;
};

std::shared_ptr<UAARepository> NewUAARepository(UAAConfig config, common::rest::Client client);

}  // namespace wi::sdk::ostrix::authentication

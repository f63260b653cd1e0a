#include "sdk/ostrix/authentication/uaa_repository.h"

#include <utility>
#include <vector>

#include "platform/json/reader.h"
#include "sdk/common/rest/json_target.h"
#include "sdk/ostrix/authentication/client_credentials.h"
#include "sdk/ostrix/authentication/errors.h"

namespace wi::sdk::ostrix::authentication {
namespace {

using common::rest::JSONTextFields;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Maps an error reply in the UAA's error form to its typed error; every other
// error is returned unchanged.
error UAATypedError(const error& err) {
  const auto* reply = platform::errors::As<common::rest::ErrorResponse>(err);
  if (reply == nullptr) return err;
  auto value = platform::json::Parse(reply->Message);
  if (!value) return err;
  std::string code;
  std::string description;
  JSONTextFields target("UAAError", {{"error", &code}, {"error_description", &description}});
  if (target.DecodeJSON(*value) || code.empty()) return err;
  if (code == "invalid-token") return NewInvalidTokenError(description);
  if (code == "invalid_grant") return NewInvalidGrantTypeError(description);
  return NewServerError(reply->StatusCode, code, description);
}

class UAARepositoryImpl final : public UAARepository {
 public:
  UAARepositoryImpl(UAAConfig config, common::rest::Client client)
      : config_(std::move(config)), client_(std::move(client)) {}

  Result<Token> AuthenticateAPIKey(const std::string& api_key) override {
    return GetToken({{"grant_type", "password"}, {"username", "apikey"}, {"password", api_key}});
  }
  Result<Token> AuthenticatePassword(const std::string& username, const std::string& password) override {
    return GetToken({{"grant_type", "password"}, {"username", username}, {"password", password}});
  }
  Result<Token> AuthenticatePasswordAndConnectIAM(const std::string& username, const std::string& password,
                                                  const std::string& iam_token) override {
    return GetToken({{"grant_type", "password"},
                     {"username", username},
                     {"password", password},
                     {"connect_to_iam_token", iam_token}});
  }
  Result<Token> AuthenticateSSO(const std::string& passcode) override {
    return GetToken({{"grant_type", "password"}, {"passcode", passcode}});
  }
  Result<Token> AuthenticateSSOAndConnectIAM(const std::string& passcode, const std::string& iam_token) override {
    return GetToken({{"grant_type", "password"}, {"passcode", passcode}, {"connect_to_iam_token", iam_token}});
  }
  Result<Token> AuthenticateWithIAMToken(const std::string& iam_token) override {
    return GetToken({{"grant_type", "iam_token"}, {"iam_token", iam_token}});
  }
  error DisconnectIAM(const std::string& uaa_token) override {
    auto request = common::rest::PostRequest(config_.UAAEndpoint + "/oauth/token/disconnect");
    request.Set("Authorization", uaa_token);
    return UAATypedError(client_.Do(request).Error);
  }
  Result<Token> RefreshToken(const std::string& refresh_token) override {
    return GetToken({{"grant_type", "refresh_token"}, {"refresh_token", refresh_token}});
  }

 private:
  Result<Token> GetToken(const Fields& fields) {
    auto request = common::rest::PostRequest(config_.UAAEndpoint + "/oauth/token");
    request.Set("Authorization", BasicAuthorization(kUAAClientID, kUAAClientSecret));
    request.Field("scope", "");
    for (const auto& [name, value] : fields) request.Field(name, value);
    request.Set("Accept", "application/json");

    Token token;
    JSONTextFields target("Token", {{"access_token", &token.AccessToken},
                                    {"token_type", &token.TokenType},
                                    {"refresh_token", &token.RefreshToken}});
    auto result = client_.Do(request, &target);
    if (result.Error) return platform::errors::Fail(UAATypedError(result.Error));
    return token;
  }

  UAAConfig config_;
  common::rest::Client client_;
};

}  // namespace

std::shared_ptr<UAARepository> NewUAARepository(UAAConfig config, common::rest::Client client) {
  return std::make_shared<UAARepositoryImpl>(std::move(config), std::move(client));
}

}  // namespace wi::sdk::ostrix::authentication

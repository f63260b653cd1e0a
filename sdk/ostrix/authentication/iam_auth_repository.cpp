#include "sdk/ostrix/authentication/iam_auth_repository.h"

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

constexpr std::string_view kInvalidTokenCode = "OXZUV0407E";

struct TokenResponse {
  std::string AccessToken;
  std::string RefreshToken;
  std::string UAAAccessToken;
  std::string UAARefreshToken;
  std::string TokenType;

  Token IAMToken() const { return {AccessToken, RefreshToken, TokenType}; }
  Token UAAToken() const { return {UAAAccessToken, UAARefreshToken, TokenType}; }
};

struct IAMError {
  std::string ErrorCode;
  std::string ErrorMessage;
  std::string ErrorDetails;

  const std::string& DetailsOrMessage() const { return ErrorDetails.empty() ? ErrorMessage : ErrorDetails; }
};

// Maps an error reply in the IAM service's error form to its typed error;
// every other error is returned unchanged.
error IAMTypedError(const error& err) {
  const auto* reply = platform::errors::As<common::rest::ErrorResponse>(err);
  if (reply == nullptr) return err;
  auto value = platform::json::Parse(reply->Message);
  if (!value) return err;
  IAMError body;
  JSONTextFields target(
      "IAMError",
      {{"errorCode", &body.ErrorCode}, {"errorMessage", &body.ErrorMessage}, {"errorDetails", &body.ErrorDetails}});
  if (target.DecodeJSON(*value) || body.ErrorCode.empty()) return err;
  if (body.ErrorCode == kInvalidTokenCode) return NewInvalidTokenError(body.DetailsOrMessage());
  return NewServerError(reply->StatusCode, body.ErrorCode, body.DetailsOrMessage());
}

class IAMAuthRepositoryImpl final : public IAMAuthRepository {
 public:
  IAMAuthRepositoryImpl(IAMConfig config, common::rest::Client client)
      : config_(std::move(config)), client_(std::move(client)) {}

  Result<Token> AuthenticateAPIKey(const std::string& api_key) override {
    return IAMToken("urn:veltrom:params:oauth:grant-type:apikey", {{"apikey", api_key}});
  }
  Result<Token> AuthenticatePassword(const std::string& username, const std::string& password) override {
    return IAMToken("password", {{"username", username}, {"password", password}});
  }
  Result<Token> AuthenticateSSO(const std::string& passcode) override {
    return IAMToken("urn:veltrom:params:oauth:grant-type:passcode", {{"passcode", passcode}});
  }
  Result<Token> GetUAAToken(const std::string& iam_access_token) override {
    auto reply =
        GetToken(false, true, "urn:veltrom:params:oauth:grant-type:derive", {{"access_token", iam_access_token}});
    if (!reply) return platform::errors::Fail(reply.error());
    return reply->UAAToken();
  }
  Result<Token> RefreshToken(const std::string& refresh_token) override {
    return IAMToken("refresh_token", {{"refresh_token", refresh_token}});
  }
  Result<Token> RefreshTokenToLinkAccounts(const std::string& refresh_token, const AccountsInfo& account) override {
    return IAMToken("refresh_token", LinkFields(refresh_token, account));
  }
  Result<IAMAndUAATokens> RefreshTokenToLinkAccountsAndGetUAAToken(const std::string& refresh_token,
                                                                   const AccountsInfo& account) override {
    auto reply = GetToken(true, true, "refresh_token", LinkFields(refresh_token, account));
    if (!reply) return platform::errors::Fail(reply.error());
    return IAMAndUAATokens{reply->IAMToken(), reply->UAAToken()};
  }

 private:
  static Fields LinkFields(const std::string& refresh_token, const AccountsInfo& account) {
    return {{"refresh_token", refresh_token},
            {"bss_account", account.AccountID},
            {"ketrin_account", account.KetrinAccountID}};
  }

  Result<Token> IAMToken(std::string_view grant_type, const Fields& fields) {
    auto reply = GetToken(true, false, grant_type, fields);
    if (!reply) return platform::errors::Fail(reply.error());
    return reply->IAMToken();
  }

  Result<TokenResponse> GetToken(bool iam, bool uaa, std::string_view grant_type, const Fields& fields) {
    auto request = common::rest::PostRequest(config_.TokenEndpoint);
    request.Set("Authorization", BasicAuthorization(IAMClientID(), IAMClientSecret()));
    request.Field("response_type", iam && uaa ? "cloud_iam,uaa" : (uaa ? "uaa" : "cloud_iam"));
    if (uaa) {
      request.Field("uaa_client_id", std::string(kUAAClientID));
      request.Field("uaa_client_secret", std::string(kUAAClientSecret));
    }
    request.Field("grant_type", std::string(grant_type));
    for (const auto& [name, value] : fields) request.Field(name, value);
    request.Set("Accept", "application/json");

    TokenResponse reply;
    JSONTextFields target("tokenResponse", {{"access_token", &reply.AccessToken},
                                            {"refresh_token", &reply.RefreshToken},
                                            {"uaa_token", &reply.UAAAccessToken},
                                            {"uaa_refresh_token", &reply.UAARefreshToken},
                                            {"token_type", &reply.TokenType}});
    auto result = client_.Do(request, &target);
    if (result.Error) return platform::errors::Fail(IAMTypedError(result.Error));
    return reply;
  }

  IAMConfig config_;
  common::rest::Client client_;
};

}  // namespace

std::shared_ptr<IAMAuthRepository> NewIAMAuthRepository(IAMConfig config, common::rest::Client client) {
  return std::make_shared<IAMAuthRepositoryImpl>(std::move(config), std::move(client));
}

}  // namespace wi::sdk::ostrix::authentication

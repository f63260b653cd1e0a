#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/os/testing/temp_dir.h"
#include "sdk/common/rest/testing/local_client.h"
#include "sdk/i18n/i18n.h"
#include "sdk/ostrix/authentication/errors.h"
#include "sdk/ostrix/authentication/iam_auth_repository.h"
#include "sdk/ostrix/authentication/uaa_repository.h"
#include "tests/support/test_service.h"

namespace wi::sdk::ostrix::authentication {
namespace {

using tests::support::Reply;
using tests::support::TestService;

constexpr const char* kTokenReply =
    R"({"access_token":"iam-at","refresh_token":"iam-rt","uaa_token":"uaa-at","uaa_refresh_token":"uaa-rt",)"
    R"("token_type":"Bearer","expires_in":1200})";

class TokenClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"RUZIRUZIDARE_IAM_CLIENT_ID", "OSTRIX_IAM_CLIENT_ID", "RUZIRUZIDARE_IAM_CLIENT_SECRET",
                             "OSTRIX_IAM_CLIENT_SECRET"}) {
      env_.Unset(name);
    }
    ASSERT_EQ(service_.Start(), nullptr);
    client_.HTTPClient = common::rest::testing::LocalHTTPClient(service_);
    iam_ = NewIAMAuthRepository({service_.BaseURL() + "/identity/token"}, client_);
    uaa_ = NewUAARepository({service_.BaseURL() + "/uaa"}, client_);
  }
  tests::support::RecordedRequest LastRequest() const {
    auto requests = service_.Requests();
    EXPECT_FALSE(requests.empty());
    return requests.empty() ? tests::support::RecordedRequest{} : requests.back();
  }

  platform::os::testing::ScopedEnv env_;
  TestService service_;
  common::rest::Client client_;
  std::shared_ptr<IAMAuthRepository> iam_;
  std::shared_ptr<UAARepository> uaa_;
};

TEST_F(TokenClientTest, IAMGrantsSendTheirFormBodiesWithBasicClientAuthorisation) {
  service_.Route("POST", "/identity/token", Reply::Json(200, kTokenReply));
  const AccountsInfo account{"bss-1", "ket-2"};
  struct Case {
    const char* name;
    std::function<Result<Token>()> call;
    std::string body;
    Token want;
  };
  const Token iam{"iam-at", "iam-rt", "Bearer"};
  const Token uaa{"uaa-at", "uaa-rt", "Bearer"};
  const Case cases[] = {
      {"RefreshToken", [&] { return iam_->RefreshToken("r 1"); },
       "grant_type=refresh_token&refresh_token=r+1&response_type=cloud_iam", iam},
      {"AuthenticatePassword", [&] { return iam_->AuthenticatePassword("me@x.test", "p&ss"); },
       "grant_type=password&password=p%26ss&response_type=cloud_iam&username=me%40x.test", iam},
      {"AuthenticateAPIKey", [&] { return iam_->AuthenticateAPIKey("key"); },
       "apikey=key&grant_type=urn%3Aveltrom%3Aparams%3Aoauth%3Agrant-type%3Aapikey&response_type=cloud_iam", iam},
      {"AuthenticateSSO", [&] { return iam_->AuthenticateSSO("0815"); },
       "grant_type=urn%3Aveltrom%3Aparams%3Aoauth%3Agrant-type%3Apasscode&passcode=0815&response_type=cloud_iam", iam},
      {"RefreshTokenToLinkAccounts", [&] { return iam_->RefreshTokenToLinkAccounts("r", account); },
       "bss_account=bss-1&grant_type=refresh_token&ketrin_account=ket-2&refresh_token=r&response_type=cloud_iam", iam},
      {"GetUAAToken", [&] { return iam_->GetUAAToken("at"); },
       "access_token=at&grant_type=urn%3Aveltrom%3Aparams%3Aoauth%3Agrant-type%3Aderive&response_type=uaa&"
       "uaa_client_id=cf&uaa_client_secret=",
       uaa},
  };
  for (const auto& c : cases) {
    service_.Reset();
    service_.Route("POST", "/identity/token", Reply::Json(200, kTokenReply));
    auto token = c.call();
    ASSERT_TRUE(token) << c.name << ": " << token.error()->Error();
    EXPECT_EQ(token->AccessToken, c.want.AccessToken) << c.name;
    EXPECT_EQ(token->RefreshToken, c.want.RefreshToken) << c.name;
    EXPECT_EQ(token->TokenType, c.want.TokenType) << c.name;
    auto sent = LastRequest();
    EXPECT_EQ(sent.method, "POST") << c.name;
    EXPECT_EQ(sent.body, c.body) << c.name;
    EXPECT_EQ(sent.Header("Authorization"), "Basic b3g6b3g=") << c.name;
    EXPECT_EQ(sent.Header("Accept"), "application/json") << c.name;
    EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded") << c.name;
  }
}

TEST_F(TokenClientTest, IAMLinkAndUAAReturnsBothTokens) {
  service_.Route("POST", "/identity/token", Reply::Json(200, kTokenReply));
  auto tokens = iam_->RefreshTokenToLinkAccountsAndGetUAAToken("r", {"b", "k"});
  ASSERT_TRUE(tokens) << tokens.error()->Error();
  EXPECT_EQ(tokens->IAM.DisplayForm(), "Bearer iam-at");
  EXPECT_EQ(tokens->UAA.DisplayForm(), "Bearer uaa-at");
  EXPECT_EQ(tokens->UAA.RefreshToken, "uaa-rt");
  EXPECT_EQ(LastRequest().body,
            "bss_account=b&grant_type=refresh_token&ketrin_account=k&refresh_token=r&"
            "response_type=cloud_iam%2Cuaa&uaa_client_id=cf&uaa_client_secret=");
}

TEST_F(TokenClientTest, TheIAMClientCredentialsComeFromTheSettings) {
  env_.Set("RUZIRUZIDARE_IAM_CLIENT_ID", "my-client");
  env_.Set("OSTRIX_IAM_CLIENT_SECRET", "my-secret");
  service_.Route("POST", "/identity/token", Reply::Json(200, kTokenReply));
  ASSERT_TRUE(iam_->RefreshToken("r"));
  EXPECT_EQ(LastRequest().Header("Authorization"), "Basic bXktY2xpZW50Om15LXNlY3JldA==");
}

TEST_F(TokenClientTest, IAMErrorRepliesBecomeTypedErrors) {
  struct Case {
    int status;
    std::string body;
    std::string text;
    bool invalid_token;
  };
  const Case cases[] = {
      {400, R"({"errorCode":"OXZUV0407E","errorMessage":"token expired","errorDetails":""})",
       "Invalid token: token expired", true},
      {401, R"({"errorCode":"OXZUV0407E","errorMessage":"m","errorDetails":"the details"})",
       "Invalid token: the details", true},
      {400, R"({"errorCode":"OXZUV0101E","errorMessage":"bad request"})",
       "Remote server error. Status code: 400, error code: OXZUV0101E, message: bad request", false},
  };
  for (const auto& c : cases) {
    service_.Route("POST", "/identity/token", Reply::Json(c.status, c.body));
    auto token = iam_->RefreshToken("r");
    ASSERT_FALSE(token) << c.body;
    EXPECT_EQ(token.error()->Error(), c.text);
    EXPECT_EQ(platform::errors::As<InvalidTokenError>(token.error()) != nullptr, c.invalid_token) << c.body;
    if (!c.invalid_token) {
      const auto* server = platform::errors::As<ServerError>(token.error());
      ASSERT_NE(server, nullptr);
      EXPECT_EQ(server->StatusCode, c.status);
      EXPECT_EQ(server->ErrorCode, "OXZUV0101E");
    }
  }
}

TEST_F(TokenClientTest, OtherIAMFailuresComeBackUnchanged) {
  service_.Route("POST", "/identity/token", Reply::Json(500, R"({"message":"no code"})"));
  auto token = iam_->RefreshToken("r");
  ASSERT_FALSE(token);
  EXPECT_EQ(token.error()->Error(), R"(Error response from server. Status code: 500; message: {"message":"no code"})");
  EXPECT_NE(platform::errors::As<common::rest::ErrorResponse>(token.error()), nullptr);

  Reply empty;
  empty.status = 200;
  service_.Route("POST", "/identity/token", empty);
  token = iam_->RefreshToken("r");
  ASSERT_FALSE(token);
  EXPECT_EQ(token.error(), common::rest::ErrEmptyResponseBody());
}

TEST_F(TokenClientTest, UAAGrantsPostToOAuthTokenWithThePublicClient) {
  service_.Route("POST", "/uaa/oauth/token",
                 Reply::Json(200, R"({"access_token":"u1","token_type":"bearer",)"
                                  R"("refresh_token":"u2","jti":"x"})"));
  struct Case {
    const char* name;
    std::function<Result<Token>()> call;
    std::string body;
  };
  const Case cases[] = {
      {"RefreshToken", [&] { return uaa_->RefreshToken("rt"); }, "grant_type=refresh_token&refresh_token=rt&scope="},
      {"AuthenticatePassword", [&] { return uaa_->AuthenticatePassword("u", "p"); },
       "grant_type=password&password=p&scope=&username=u"},
      {"AuthenticatePasswordAndConnectIAM", [&] { return uaa_->AuthenticatePasswordAndConnectIAM("u", "p", "it"); },
       "connect_to_iam_token=it&grant_type=password&password=p&scope=&username=u"},
      {"AuthenticateSSO", [&] { return uaa_->AuthenticateSSO("pc"); }, "grant_type=password&passcode=pc&scope="},
      {"AuthenticateSSOAndConnectIAM", [&] { return uaa_->AuthenticateSSOAndConnectIAM("pc", "it"); },
       "connect_to_iam_token=it&grant_type=password&passcode=pc&scope="},
      {"AuthenticateAPIKey", [&] { return uaa_->AuthenticateAPIKey("k"); },
       "grant_type=password&password=k&scope=&username=apikey"},
      {"AuthenticateWithIAMToken", [&] { return uaa_->AuthenticateWithIAMToken("it"); },
       "grant_type=iam_token&iam_token=it&scope="},
  };
  for (const auto& c : cases) {
    auto token = c.call();
    ASSERT_TRUE(token) << c.name << ": " << token.error()->Error();
    EXPECT_EQ(token->DisplayForm(), "bearer u1") << c.name;
    EXPECT_EQ(token->RefreshToken, "u2") << c.name;
    auto sent = LastRequest();
    EXPECT_EQ(sent.path, "/uaa/oauth/token") << c.name;
    EXPECT_EQ(sent.body, c.body) << c.name;
    EXPECT_EQ(sent.Header("Authorization"), "Basic Y2Y6") << c.name;
    EXPECT_EQ(sent.Header("Accept"), "application/json") << c.name;
  }
}

TEST_F(TokenClientTest, UAAErrorCodes) {
  struct Case {
    std::string code;
    std::string text;
  };
  const Case cases[] = {
      {"invalid-token", "Invalid token: it is gone"},
      {"invalid_grant", "Invalid grant type: it is gone"},
      {"invalid_token", "Remote server error. Status code: 401, error code: invalid_token, message: it is gone"},
  };
  for (const auto& c : cases) {
    service_.Route("POST", "/uaa/oauth/token",
                   Reply::Json(401, R"({"error":")" + c.code + R"(","error_description":"it is gone"})"));
    auto token = uaa_->RefreshToken("rt");
    ASSERT_FALSE(token) << c.code;
    EXPECT_EQ(token.error()->Error(), c.text);
  }
  service_.Route("POST", "/uaa/oauth/token", Reply::Json(401, R"({"error":"invalid_token"})"));
  EXPECT_NE(platform::errors::As<ServerError>(uaa_->RefreshToken("rt").error()), nullptr);
  service_.Route("POST", "/uaa/oauth/token", Reply::Json(401, R"({"error":"invalid-token"})"));
  EXPECT_NE(platform::errors::As<InvalidTokenError>(uaa_->RefreshToken("rt").error()), nullptr);
}

TEST_F(TokenClientTest, InvalidGrantStaysEnglishInEveryLocale) {
  i18n::InitSDKI18n();
  i18n::SetSDKTranslate(i18n::Tfunc({"de_DE"}));
  service_.Route("POST", "/uaa/oauth/token", Reply::Json(400, R"({"error":"invalid_grant","error_description":"d"})"));
  auto token = uaa_->RefreshToken("rt");
  i18n::InitSDKI18n();
  ASSERT_FALSE(token);
  EXPECT_EQ(token.error()->Error(), "Invalid grant type: d");
}

TEST_F(TokenClientTest, DisconnectIAMSendsTheTokenAsItsAuthorisation) {
  Reply ok;
  ok.status = 200;
  ok.body = "not read";
  service_.Route("POST", "/uaa/oauth/token/disconnect", ok);
  EXPECT_EQ(uaa_->DisconnectIAM("bearer uaa-token"), nullptr);
  auto sent = LastRequest();
  EXPECT_EQ(sent.Header("Authorization"), "bearer uaa-token");
  EXPECT_EQ(sent.body, "");

  service_.Route("POST", "/uaa/oauth/token/disconnect",
                 Reply::Json(401, R"({"error":"invalid-token","error_description":"old"})"));
  error failure = uaa_->DisconnectIAM("bearer x");
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(failure->Error(), "Invalid token: old");
}

}  // namespace
}  // namespace wi::sdk::ostrix::authentication

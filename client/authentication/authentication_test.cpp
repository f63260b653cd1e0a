// The broker's sign-in operations against the local HTTPS test service.

#include <gtest/gtest.h>

#include "client/authentication/authentication_client.h"
#include "client/operation/testing/client_test.h"
#include "client/operation/testing/status_table.h"
#include "platform/openapi/bearer_token.h"

namespace wi::client::authentication {
namespace {

using operation::testing::IsRecord;
using operation::testing::IsUnknownError;
using operation::testing::OutcomeOf;

constexpr const char* kFailureBody = R"({"description":"d","error":"e"})";
constexpr const char* kFailurePayload = "  &{Description:d Error:e}";

class AuthenticationTest : public operation::testing::ClientTest<Client> {};

TEST_F(AuthenticationTest, RequestsOnTheWire) {
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* target;
    bool authorization;
  } cases[] = {
      {"login", [&] { client->ServiceBrokerAuthLogin(std::nullopt); }, "/auth/v1/login", false},
      {"callback", [&] { client->ServiceBrokerAuthCallback(NewServiceBrokerAuthCallbackParams()); },
       "/auth/v1/callback", false},
      {"logout", [&] { client->ServiceBrokerAuthLogout(std::nullopt, auth); }, "/auth/v1/logout", true},
      {"token", [&] { client->ServiceBrokerAuthInfoToken(std::nullopt, auth); }, "/auth/v1/info/token", true},
      {"user", [&] { client->ServiceBrokerAuthInfoUser(std::nullopt, auth); }, "/auth/v1/info/user", true},
  };
  for (const Case& c : cases) {
    wire.service.Reset();
    c.call();
    const auto request = wire.OnlyRequest();
    EXPECT_EQ(request.method, "GET") << c.name;
    EXPECT_EQ(request.target, c.target) << c.name;
    EXPECT_EQ(request.HasHeader("Authorization"), c.authorization) << c.name;
    if (c.authorization) {
      EXPECT_EQ(request.Header("Authorization"), "Bearer tok") << c.name;
    }
    EXPECT_EQ(request.Header("Accept"), "application/json") << c.name;
    EXPECT_FALSE(request.HasHeader("Content-Type")) << c.name;
    EXPECT_EQ(request.body, "") << c.name;
  }
  // Absent parameters are the constructor's, with the default time-out.
  EXPECT_EQ(NewServiceBrokerAuthLoginParams().timeout, std::chrono::seconds(30));
}

TEST_F(AuthenticationTest, EveryDocumentedStatusGivesItsRecord) {
  const auto login = [&] { return OutcomeOf(client->ServiceBrokerAuthLogin(std::nullopt)); };
  const auto callback = [&] { return OutcomeOf(client->ServiceBrokerAuthCallback(std::nullopt)); };
  const auto logout = [&] { return OutcomeOf(client->ServiceBrokerAuthLogout(std::nullopt, auth)); };
  const auto token = [&] { return OutcomeOf(client->ServiceBrokerAuthInfoToken(std::nullopt, auth)); };
  const auto user = [&] { return OutcomeOf(client->ServiceBrokerAuthInfoUser(std::nullopt, auth)); };
  operation::testing::RunStatusCases(
      wire,
      {
          {"login", login, "GET", "/auth/v1/login", 200, R"({"accessToken":"secret"})", 0,
           "[GET /auth/v1/login][200] serviceBrokerAuthLoginOK  &{AccessToken:*"},
          {"login", login, "GET", "/auth/v1/login", 401, kFailureBody, -1,
           std::string("[GET /auth/v1/login][401] serviceBrokerAuthLoginUnauthorized") + kFailurePayload,
           IsRecord<ServiceBrokerAuthLoginUnauthorized>()},
          {"login", login, "GET", "/auth/v1/login", 500, kFailureBody, -1,
           std::string("[GET /auth/v1/login][500] serviceBrokerAuthLoginInternalServerError") + kFailurePayload,
           IsRecord<ServiceBrokerAuthLoginInternalServerError>()},
          {"login", login, "GET", "/auth/v1/login", 403, kFailureBody, -1, "unknown error (status 403): *",
           IsUnknownError(403)},
          {"callback", callback, "GET", "/auth/v1/callback", 200, R"({"accessToken":"secret"})", 0,
           "[GET /auth/v1/callback][200] serviceBrokerAuthCallbackOK  &{AccessToken:*"},
          {"callback", callback, "GET", "/auth/v1/callback", 401, kFailureBody, -1,
           std::string("[GET /auth/v1/callback][401] serviceBrokerAuthCallbackUnauthorized") + kFailurePayload,
           IsRecord<ServiceBrokerAuthCallbackUnauthorized>()},
          {"callback", callback, "GET", "/auth/v1/callback", 500, kFailureBody, -1,
           std::string("[GET /auth/v1/callback][500] serviceBrokerAuthCallbackInternalServerError") + kFailurePayload,
           IsRecord<ServiceBrokerAuthCallbackInternalServerError>()},
          {"logout", logout, "GET", "/auth/v1/logout", 200, "{}", 0,
           "[GET /auth/v1/logout][200] serviceBrokerAuthLogoutOK  map[]"},
          {"logout", logout, "GET", "/auth/v1/logout", 500, kFailureBody, -1,
           std::string("[GET /auth/v1/logout][500] serviceBrokerAuthLogoutInternalServerError") + kFailurePayload,
           IsRecord<ServiceBrokerAuthLogoutInternalServerError>()},
          {"logout", logout, "GET", "/auth/v1/logout", 401, kFailureBody, -1, "unknown error (status 401): *",
           IsUnknownError(401)},
          {"token", token, "GET", "/auth/v1/info/token", 200,
           R"({"accessToken":"a","expires":"2019-03-01T12:30:05Z","refreshToken":"r","type":"bearer"})", 0,
           "[GET /auth/v1/info/token][200] serviceBrokerAuthInfoTokenOK  &{AccessToken:*"},
          {"token", token, "GET", "/auth/v1/info/token", 500, kFailureBody, -1,
           std::string("[GET /auth/v1/info/token][500] serviceBrokerAuthInfoTokenInternalServerError") +
               kFailurePayload,
           IsRecord<ServiceBrokerAuthInfoTokenInternalServerError>()},
          {"token", token, "GET", "/auth/v1/info/token", 401, kFailureBody, -1, "unknown error (status 401): *",
           IsUnknownError(401)},
          {"user", user, "GET", "/auth/v1/info/user", 200, R"({"email":"e","id":"i","name":"n"})", 0,
           "[GET /auth/v1/info/user][200] serviceBrokerAuthInfoUserOK  &{Email:*"},
          {"user", user, "GET", "/auth/v1/info/user", 500, kFailureBody, -1,
           std::string("[GET /auth/v1/info/user][500] serviceBrokerAuthInfoUserInternalServerError") + kFailurePayload,
           IsRecord<ServiceBrokerAuthInfoUserInternalServerError>()},
      });
}

TEST_F(AuthenticationTest, TokensReachTheCallerButNotTheTexts) {
  wire.service.Route("GET", "/auth/v1/login", tests::support::Reply::Json(200, R"({"accessToken":"s3cr3t-value"})"));
  auto login = client->ServiceBrokerAuthLogin(std::nullopt);
  ASSERT_TRUE(login.has_value());
  EXPECT_EQ((*login)->Payload->AccessToken, "s3cr3t-value");
  EXPECT_EQ((*login)->Error().find("s3cr3t-value"), std::string::npos) << (*login)->Error();

  wire.service.Route("GET", "/auth/v1/info/token",
                     tests::support::Reply::Json(200, R"({"accessToken":"a-tok","expires":"2019-03-01T12:30:05Z",)"
                                                      R"("refreshToken":"r-tok","type":"bearer"})"));
  auto token = client->ServiceBrokerAuthInfoToken(std::nullopt, auth);
  ASSERT_TRUE(token.has_value());
  EXPECT_EQ((*token)->Payload->RefreshToken, "r-tok");
  EXPECT_EQ((*token)->Payload->Expires->String(), "2019-03-01T12:30:05.000Z");
  EXPECT_EQ((*token)->Error().find("tok\""), std::string::npos);
  EXPECT_EQ((*token)->Error().find("r-tok"), std::string::npos);
}

TEST_F(AuthenticationTest, EmptyBodiesAreEmptyPayloads) {
  wire.service.Route("GET", "/auth/v1/logout", tests::support::Reply::Json(200, ""));
  auto logout = client->ServiceBrokerAuthLogout(std::nullopt, auth);
  ASSERT_TRUE(logout.has_value());
  EXPECT_TRUE((*logout)->Payload.value.IsNull());

  wire.service.Route("GET", "/auth/v1/logout", tests::support::Reply::Json(200, "{}"));
  logout = client->ServiceBrokerAuthLogout(std::nullopt, auth);
  ASSERT_TRUE(logout.has_value());
  EXPECT_EQ((*logout)->Payload.value.kind(), platform::json::Value::Kind::Object);
  EXPECT_TRUE((*logout)->Payload.value.Members().empty());

  wire.service.Route("GET", "/auth/v1/info/user", tests::support::Reply::Json(200, ""));
  auto user = client->ServiceBrokerAuthInfoUser(std::nullopt, auth);
  ASSERT_TRUE(user.has_value());
  ASSERT_TRUE((*user)->Payload.has_value());
  EXPECT_FALSE((*user)->Payload->Email.has_value());
  EXPECT_FALSE((*user)->Payload->ID.has_value());
  EXPECT_EQ((*user)->Payload->ImageURL, "");
}

}  // namespace
}  // namespace wi::client::authentication

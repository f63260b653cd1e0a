// The API description read against the local HTTPS test service.

#include <gtest/gtest.h>

#include "client/api_description/api_description_client.h"
#include "client/operation/testing/client_test.h"
#include "client/operation/testing/status_table.h"

namespace wi::client::api_description {
namespace {

using operation::testing::IsUnknownError;
using operation::testing::OutcomeOf;

constexpr const char* kPath = "/v1/swagger.json";

class APIDescriptionTest : public operation::testing::ClientTest<Client> {};

TEST_F(APIDescriptionTest, RequestOnTheWire) {
  client->ServiceBrokerSwaggerspec(std::nullopt);
  const auto request = wire.OnlyRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, kPath);
  EXPECT_FALSE(request.HasHeader("Authorization"));
  EXPECT_EQ(request.Header("Accept"), "application/json");
}

TEST_F(APIDescriptionTest, OnlyTheDocumentedSuccessGivesARecord) {
  const auto get = [&] { return OutcomeOf(client->ServiceBrokerSwaggerspec(std::nullopt)); };
  operation::testing::RunStatusCases(
      wire, {
                {"read", get, "GET", kPath, 200, R"({"swagger":"2.0","info":{"version":1.10}})", 0,
                 "[GET /v1/swagger.json][200] serviceBrokerSwaggerspecOK  map[info:map[version:1.10] swagger:2.0]"},
                {"read", get, "GET", kPath, 404, "{}", -1, "unknown error (status 404): *", IsUnknownError(404)},
                {"read", get, "GET", kPath, 500, "{}", -1, "unknown error (status 500): *", IsUnknownError(500)},
            });
}

TEST_F(APIDescriptionTest, TheDocumentIsKeptAsItCame) {
  wire.service.Route("GET", kPath, tests::support::Reply::Json(200, R"({"paths":{},"n":2.50})"));
  auto got = client->ServiceBrokerSwaggerspec(std::nullopt);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ((*got)->Payload.value.Find("n")->Text(), "2.50");

  wire.service.Route("GET", kPath, tests::support::Reply::Json(200, ""));
  got = client->ServiceBrokerSwaggerspec(std::nullopt);
  ASSERT_TRUE(got.has_value());
  EXPECT_TRUE((*got)->Payload.value.IsNull());
}

}  // namespace
}  // namespace wi::client::api_description

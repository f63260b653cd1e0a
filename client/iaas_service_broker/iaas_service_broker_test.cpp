// The broker's health and version probes against the local HTTPS test service.

#include <gtest/gtest.h>

#include "client/iaas_service_broker/iaas_service_broker_client.h"
#include "client/operation/testing/client_test.h"
#include "client/operation/testing/status_table.h"
#include "platform/openapi/bearer_token.h"

namespace wi::client::iaas_service_broker {
namespace {

using operation::testing::IsRecord;
using operation::testing::IsUnknownError;
using operation::testing::OutcomeOf;

// Adds nothing to the base fixture; it gives the suite its name and binds it to this client type.
class IaasServiceBrokerTest : public operation::testing::ClientTest<Client> {};

// Covers both ways of declaring an operation: health takes parameters only and must send no
// Authorization header, while version takes the writer and must send its token.
TEST_F(IaasServiceBrokerTest, RequestsOnTheWire) {
  client->ServiceBrokerHealth(std::nullopt);
  auto request = wire.OnlyRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/broker/v1/health");
  EXPECT_FALSE(request.HasHeader("Authorization"));

  // Clears the health request first, so that OnlyRequest finds the version request alone.
  wire.service.Reset();
  client->ServiceBrokerVersion(std::nullopt, auth);
  request = wire.OnlyRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/broker/v1/version");
  EXPECT_EQ(request.Header("Authorization"), "Bearer tok");
}

TEST_F(IaasServiceBrokerTest, EveryDocumentedStatusGivesItsRecord) {
  // OutcomeOf brings each call's result into the one form the status table compares; the call is
  // made anew whenever a row runs the lambda.
  const auto health = [&] { return OutcomeOf(client->ServiceBrokerHealth(std::nullopt)); };
  const auto version = [&] { return OutcomeOf(client->ServiceBrokerVersion(std::nullopt, auth)); };
  // Serves the failure rows of both operations. In the health row for 500 it is a well-formed
  // error body, yet the outcome is still the unknown error, because the status alone selects the
  // record.
  const char* failure = R"({"description":"d","error":"e"})";
  // A trailing * in an expected text leaves the rest unchecked, as after Status in the first row.
  // The build date "yesterday" comes back as it was sent, so that field is plain text and is not
  // parsed as a date.
  operation::testing::RunStatusCases(
      wire, {
                {"health", health, "GET", "/broker/v1/health", 200, R"({"status":"up"})", 0,
                 "[GET /broker/v1/health][200] serviceBrokerHealthOK  &{Status:*"},
                {"health", health, "GET", "/broker/v1/health", 400, failure, -1,
                 "[GET /broker/v1/health][400] serviceBrokerHealthBadRequest  &{Description:d Error:e}",
                 IsRecord<ServiceBrokerHealthBadRequest>()},
                {"health", health, "GET", "/broker/v1/health", 500, failure, -1, "unknown error (status 500): *",
                 IsUnknownError(500)},
                {"version", version, "GET", "/broker/v1/version", 200,
                 R"({"buildDate":"yesterday","goVersion":"go1.x","hostname":"h","version":"1.0"})", 0,
                 "[GET /broker/v1/version][200] serviceBrokerVersionOK  "
                 "&{BuildDate:yesterday GoVersion:go1.x Hostname:h Version:1.0}"},
                {"version", version, "GET", "/broker/v1/version", 400, failure, -1,
                 "[GET /broker/v1/version][400] serviceBrokerVersionBadRequest  &{Description:d Error:e}",
                 IsRecord<ServiceBrokerVersionBadRequest>()},
            });
}

}  // namespace
}  // namespace wi::client::iaas_service_broker

// The hardware-platform read against the local HTTPS test service: its map
// payload held by value.

#include <gtest/gtest.h>

#include "client/hardware_platforms/hardware_platforms_client.h"
#include "client/operation/testing/client_test.h"
#include "client/operation/testing/status_table.h"
#include "platform/openapi/bearer_token.h"

namespace wi::client::hardware_platforms {
namespace {

using operation::testing::IsRecord;
using operation::testing::IsUnknownError;
using operation::testing::OutcomeOf;

// Used both for routing the prepared replies and for checking the target, so the two cannot drift
// apart.
constexpr const char* kPath = "/broker/v1/hardware-platforms";

// The base fixture supplies client, wire and auth; this class adds only a shortcut for a 200 reply
// with a chosen body.
class HardwarePlatformsTest : public operation::testing::ClientTest<Client> {
 protected:
  // Routes the reply before making the call, because the request goes out during the call. Tests
  // call it several times and count on the latest body for this method and path being the one
  // served.
  Result<std::shared_ptr<ServiceBrokerHardwareplatformsGetOK>> Answered(std::string body) {
    wire.service.Route("GET", kPath, tests::support::Reply::Json(200, std::move(body)));
    return client->ServiceBrokerHardwareplatformsGet(std::nullopt, auth);
  }
};

// No reply is routed and the result is dropped, since only the request that reached the service
// matters here.
TEST_F(HardwarePlatformsTest, RequestOnTheWire) {
  client->ServiceBrokerHardwareplatformsGet(std::nullopt, auth);
  const auto request = wire.OnlyRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, kPath);
  EXPECT_EQ(request.Header("Authorization"), "Bearer tok");
  EXPECT_EQ(request.body, "");
}

TEST_F(HardwarePlatformsTest, EveryDocumentedStatusGivesItsRecord) {
  const auto get = [&] { return OutcomeOf(client->ServiceBrokerHardwareplatformsGet(std::nullopt, auth)); };
  const std::string prefix = "[GET /broker/v1/hardware-platforms]";
  // The number after each body is the success slot expected to be filled, or -1 when the call must
  // give an error. Status 400 is not in this operation's reader, so even a valid JSON body ends as
  // the unknown error.
  operation::testing::RunStatusCases(
      wire, {
                {"read", get, "GET", kPath, 200, R"({"p9":{"descrition":"d","memory":4}})", 0,
                 prefix + "[200] serviceBrokerHardwareplatformsGetOK  map[p9:{Descrition:d Memory:4 "
                          "ProcessorMemoryRatio:0 Processors:0 SharedProcessorStep:0 Type:}]"},
                {"read", get, "GET", kPath, 500, R"({"description":"d","error":"e"})", -1,
                 prefix + "[500] serviceBrokerHardwareplatformsGetInternalServerError  &{Description:d Error:e}",
                 IsRecord<ServiceBrokerHardwareplatformsGetInternalServerError>()},
                {"read", get, "GET", kPath, 400, "{}", -1, "unknown error (status 400): *", IsUnknownError(400)},
            });
}

// Separates an absent map from an empty one: an empty body or a JSON null leaves the payload
// without a value, while {} gives a map with no entries.
TEST_F(HardwarePlatformsTest, TheMapPayload) {
  struct Case {
    const char* body;
    bool has_map;
    // Names are expected in key order, not body order: s922, e980, p9, p9 comes back as e980, p9,
    // s922. A null member still gets an entry, and a repeated name gives one.
    std::vector<std::string> names;
  } cases[] = {
      {"", false, {}},
      {"null", false, {}},
      {"{}", true, {}},
      {R"({"s922":{},"e980":null,"p9":{"type":"t"},"p9":{"memory":8}})", true, {"e980", "p9", "s922"}},
  };
  for (const Case& c : cases) {
    auto got = Answered(c.body);
    ASSERT_TRUE(got.has_value()) << c.body << ": " << got.error()->Error();
    EXPECT_EQ((*got)->Payload.has_value(), c.has_map) << c.body;
    if (!(*got)->Payload) continue;
    std::vector<std::string> names;
    for (const auto& [name, record] : *(*got)->Payload) names.push_back(name);
    EXPECT_EQ(names, c.names) << c.body;
  }
  // The record reads the key descrition, as the 200 row of the status table shows, so the key
  // description fills no field.
  auto got = Answered(R"({"p9":{"type":"t","description":"not read"},"p9":{"memory":8}})");
  ASSERT_TRUE(got.has_value());
  const auto& p9 = (*got)->Payload->at("p9");
  EXPECT_EQ(p9.Memory, 8);
  EXPECT_EQ(p9.Type, "");  // the later member's record replaces the earlier one whole
  EXPECT_EQ(p9.Descrition, "");
  // A member that is no object fails the read.
  EXPECT_FALSE(Answered(R"({"p9":[1]})").has_value());
}

}  // namespace
}  // namespace wi::client::hardware_platforms

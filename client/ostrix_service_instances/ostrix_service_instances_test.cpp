// The platform's service-instance state operations against the local HTTPS
// test service.

#include <gtest/gtest.h>

#include "client/operation/testing/client_test.h"
#include "client/operation/testing/status_table.h"
#include "client/ostrix_service_instances/ostrix_service_instances_client.h"
#include "platform/openapi/bearer_token.h"

namespace wi::client::ostrix_service_instances {
namespace {

using operation::testing::IsRecord;
using operation::testing::IsUnknownError;
using operation::testing::OutcomeOf;

// The path with si1 in place of {instance_id}. It is both the request target expected on the wire
// and the route the test service answers, so the two stay in step.
constexpr const char* kInstance = "/ostrix_v1/service_instances/si1";
constexpr const char* kFailureBody = R"({"description":"d","error":"e"})";
// How the body above prints at the end of a record's text. The two must change together:
// description "d" and error "e" give Description:d and Error:e.
constexpr const char* kFailurePayload = "  &{Description:d Error:e}";

class OstrixServiceInstancesTest : public operation::testing::ClientTest<Client> {};

// No route is set and the results of the calls are dropped, because this test looks at the
// recorded requests alone.
TEST_F(OstrixServiceInstancesTest, RequestsOnTheWire) {
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* method;
    const char* target;
    // True for both PUT cases, even the one whose body is unset, so the JSON content type goes
    // with the operation and not with the presence of a body.
    bool content_type;
    const char* body;
  } cases[] = {
      {"read",
       [&] { client->OstrixServiceInstanceGet(NewOstrixServiceInstanceGetParams().WithInstanceID("si1"), auth); },
       "GET", kInstance, false, ""},
      {"read with an empty id", [&] { client->OstrixServiceInstanceGet(std::nullopt, auth); }, "GET",
       "/ostrix_v1/service_instances/", false, ""},
      {"write",
       [&] {
         // Enabled is false on purpose: the expected body still names it, so a false value must
         // not be dropped as if it were unset.
         client->OstrixServiceInstancePut(NewOstrixServiceInstancePutParams().WithInstanceID("si1").WithBody(
                                              models::ServiceInstanceRequest{.Enabled = false}),
                                          auth);
       },
       "PUT", kInstance, true, "{\"enabled\":false}\n"},
      {"write without a body",
       [&] { client->OstrixServiceInstancePut(NewOstrixServiceInstancePutParams().WithInstanceID("si 1"), auth); },
       "PUT", "/ostrix_v1/service_instances/si%201", true, ""},
  };
  for (const Case& c : cases) {
    // OnlyRequest gives an empty record unless exactly one request is stored, so without this
    // reset the second case would be compared with nothing.
    wire.service.Reset();
    c.call();
    const auto request = wire.OnlyRequest();
    EXPECT_EQ(request.method, c.method) << c.name;
    EXPECT_EQ(request.target, c.target) << c.name;
    EXPECT_EQ(request.Header("Authorization"), "Bearer tok") << c.name;
    EXPECT_EQ(request.HasHeader("Content-Type"), c.content_type) << c.name;
    EXPECT_EQ(request.body, c.body) << c.name;
  }
}

TEST_F(OstrixServiceInstancesTest, EveryDocumentedStatusGivesItsRecord) {
  // The operation has a single success status, so the outcome is slot 0 with the record, or slot
  // -1 with the error.
  const auto get = [&] {
    return OutcomeOf(client->OstrixServiceInstanceGet(NewOstrixServiceInstanceGetParams().WithInstanceID("si1"), auth));
  };
  const auto put = [&] {
    return OutcomeOf(client->OstrixServiceInstancePut(NewOstrixServiceInstancePutParams().WithInstanceID("si1"), auth));
  };
  const std::string read = "[GET /ostrix_v1/service_instances/{instance_id}]";
  const std::string write = "[PUT /ostrix_v1/service_instances/{instance_id}]";
  const std::string state = R"({"active":true,"enable":true,"last_active":1})";
  // Status 404 is not in the GET reader, so it must give the unknown error although its body is
  // the same as for 400. The texts ending in a star are compared as prefixes, which for 200 stops
  // right after "&{Active:".
  operation::testing::RunStatusCases(
      wire,
      {
          {"read", get, "GET", kInstance, 200, state, 0, read + "[200] ostrixServiceInstanceGetOK  &{Active:*"},
          {"read", get, "GET", kInstance, 400, kFailureBody, -1,
           read + "[400] ostrixServiceInstanceGetBadRequest" + kFailurePayload,
           IsRecord<OstrixServiceInstanceGetBadRequest>()},
          {"read", get, "GET", kInstance, 404, kFailureBody, -1, "unknown error (status 404): *", IsUnknownError(404)},
          {"write", put, "PUT", kInstance, 200, state, 0, write + "[200] ostrixServiceInstancePutOK  &{Active:*"},
          {"write", put, "PUT", kInstance, 400, kFailureBody, -1,
           write + "[400] ostrixServiceInstancePutBadRequest" + kFailurePayload,
           IsRecord<OstrixServiceInstancePutBadRequest>()},
      });
}

// The request spells its key "enabled" and the reply "enable". Active and Enable get different
// values here, so a swap of the two would show.
TEST_F(OstrixServiceInstancesTest, TheReplysKeyIsEnable) {
  wire.service.Route("GET", kInstance,
                     tests::support::Reply::Json(200, R"({"active":false,"enable":true,"last_active":1.5e9})"));
  auto got = client->OstrixServiceInstanceGet(NewOstrixServiceInstanceGetParams().WithInstanceID("si1"), auth);
  // Stops the test on an error result, as the checks below read the record through got.
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ((*got)->Payload->Active, false);
  EXPECT_EQ((*got)->Payload->Enable, true);
  EXPECT_EQ((*got)->Payload->LastActive, 1.5e9);
}

}  // namespace
}  // namespace wi::client::ostrix_service_instances

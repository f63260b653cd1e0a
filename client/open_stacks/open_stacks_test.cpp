// The OpenStack-site operations against the local HTTPS test service.

#include <gtest/gtest.h>

#include "client/open_stacks/open_stacks_client.h"
#include "client/operation/testing/client_test.h"
#include "client/operation/testing/status_table.h"
#include "platform/openapi/bearer_token.h"

namespace wi::client::open_stacks {
namespace {

using operation::testing::IsRecord;
using operation::testing::IsUnknownError;
using operation::testing::OutcomeOf;

// Listing and registering share this path, so only the HTTP method tells their routes and requests
// apart.
constexpr const char* kPath = "/broker/v1/openstacks";
constexpr const char* kFailureBody = R"({"description":"d","error":"e"})";
// The tail of a failure's text once kFailureBody is decoded; its two leading spaces separate the
// record's name from the payload.
constexpr const char* kFailurePayload = "  &{Description:d Error:e}";

class OpenStacksTest : public operation::testing::ClientTest<Client> {};

// No reply is routed for these calls and their results are dropped; each case checks only what was
// sent.
TEST_F(OpenStacksTest, RequestsOnTheWire) {
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* method;
    // The POST carries a Content-Type even when it has no body, while the GET carries none.
    bool content_type;
    const char* body;
  } cases[] = {
      {"list", [&] { client->ServiceBrokerOpenstacksGet(std::nullopt, auth); }, "GET", false, ""},
      {"register",
       [&] {
         // The name a<b> shows that angle brackets go out as they are, not as escapes. The encoded
         // body also ends in a newline, which the expected text has to include.
         client->ServiceBrokerOpenstacksPost(NewServiceBrokerOpenstacksPostParams().WithBody(models::OpenStackCreate{
                                                 .IPAddress = "10.0.0.1", .Name = "a<b>", .Region = "r"}),
                                             auth);
       },
       "POST", true, "{\"ipAddress\":\"10.0.0.1\",\"name\":\"a<b>\",\"region\":\"r\"}\n"},
      {"register without a body", [&] { client->ServiceBrokerOpenstacksPost(std::nullopt, auth); }, "POST", true, ""},
  };
  for (const Case& c : cases) {
    // Drops the previous case's request; OnlyRequest would otherwise face more than one.
    wire.service.Reset();
    c.call();
    const auto request = wire.OnlyRequest();
    EXPECT_EQ(request.method, c.method) << c.name;
    EXPECT_EQ(request.target, kPath) << c.name;
    EXPECT_EQ(request.Header("Authorization"), "Bearer tok") << c.name;
    EXPECT_EQ(request.HasHeader("Content-Type"), c.content_type) << c.name;
    EXPECT_EQ(request.body, c.body) << c.name;
  }
}

TEST_F(OpenStacksTest, EveryDocumentedStatusGivesItsRecord) {
  const auto list = [&] { return OutcomeOf(client->ServiceBrokerOpenstacksGet(std::nullopt, auth)); };
  // Registers without a body on purpose: the outcome depends on the status and body of the reply,
  // not on what was sent.
  const auto post = [&] { return OutcomeOf(client->ServiceBrokerOpenstacksPost(std::nullopt, auth)); };
  const std::string get = "[GET /broker/v1/openstacks]";
  const std::string add = "[POST /broker/v1/openstacks]";
  const std::string site = R"({"id":"1","ipAddress":"10.0.0.1","name":"a","nextVLANID":7,"region":"r"})";
  // Registering has two success slots, so a 200 expects slot 0 and a 201 slot 1, while failures
  // expect -1. A 500 is a record for registering but the unknown error for listing, because only
  // the first operation's reader includes it.
  operation::testing::RunStatusCases(
      wire,
      {
          {"list", list, "GET", kPath, 200, R"({"openStacks":[]})", 0,
           get + "[200] serviceBrokerOpenstacksGetOK  &{OpenStacks:[]}"},
          {"list", list, "GET", kPath, 400, kFailureBody, -1,
           get + "[400] serviceBrokerOpenstacksGetBadRequest" + kFailurePayload,
           IsRecord<ServiceBrokerOpenstacksGetBadRequest>()},
          {"list", list, "GET", kPath, 500, kFailureBody, -1, "unknown error (status 500): *", IsUnknownError(500)},
          {"register", post, "POST", kPath, 200, site, 0, add + "[200] serviceBrokerOpenstacksPostOK  &{ID:*"},
          {"register", post, "POST", kPath, 201, site, 1, add + "[201] serviceBrokerOpenstacksPostCreated  &{ID:*"},
          {"register", post, "POST", kPath, 400, kFailureBody, -1,
           add + "[400] serviceBrokerOpenstacksPostBadRequest" + kFailurePayload,
           IsRecord<ServiceBrokerOpenstacksPostBadRequest>()},
          {"register", post, "POST", kPath, 409, kFailureBody, -1,
           add + "[409] serviceBrokerOpenstacksPostConflict" + kFailurePayload,
           IsRecord<ServiceBrokerOpenstacksPostConflict>()},
          {"register", post, "POST", kPath, 422, kFailureBody, -1,
           add + "[422] serviceBrokerOpenstacksPostUnprocessableEntity" + kFailurePayload,
           IsRecord<ServiceBrokerOpenstacksPostUnprocessableEntity>()},
          {"register", post, "POST", kPath, 500, kFailureBody, -1,
           add + "[500] serviceBrokerOpenstacksPostInternalServerError" + kFailurePayload,
           IsRecord<ServiceBrokerOpenstacksPostInternalServerError>()},
      });
}

// Checks the decoded values behind the slots, which the status table compares only as text.
TEST_F(OpenStacksTest, RegisterFillsTheSlotOfItsStatus) {
  wire.service.Route("POST", kPath, tests::support::Reply::Json(201, R"({"id":"new","nextVLANID":12})"));
  // Two success replies make the result a tuple: the 200 record, the 201 record, then the error. A
  // 201 must leave the first one null.
  auto [ok, created, err] = client->ServiceBrokerOpenstacksPost(std::nullopt, auth);
  ASSERT_EQ(err, nullptr);
  EXPECT_EQ(ok, nullptr);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->Payload->ID, "new");
  EXPECT_EQ(created->Payload->NextVLANID, 12);

  // List elements are optional. The null keeps its place as an element without a value, so the
  // size is 2 and the named site sits at index 1.
  wire.service.Route("GET", kPath, tests::support::Reply::Json(200, R"({"openStacks":[null,{"id":"1","name":"a"}]})"));
  auto list = client->ServiceBrokerOpenstacksGet(std::nullopt, auth);
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ((*list)->Payload->OpenStacks->size(), 2u);
  EXPECT_FALSE((*(*list)->Payload->OpenStacks)[0].has_value());
  EXPECT_EQ((*(*list)->Payload->OpenStacks)[1]->Name, "a");
}

}  // namespace
}  // namespace wi::client::open_stacks

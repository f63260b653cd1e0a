// The cloud-instance operations against the local HTTPS test service.

#include <gtest/gtest.h>

#include "client/operation/testing/client_test.h"
#include "client/operation/testing/status_table.h"
#include "client/w_cloud_instances/w_cloud_instances_client.h"
#include "platform/openapi/bearer_token.h"

namespace wi::client::w_cloud_instances {
namespace {

using operation::testing::IsRecord;
using operation::testing::IsUnknownError;
using operation::testing::OutcomeOf;

// The wire test compares these literal paths with the request target, and the later tests use them
// as the routes the service answers on, so an id passed to a call there has to be c1.
constexpr const char* kInstance = "/wcloud/v1/cloud-instances/c1";
constexpr const char* kCollection = "/wcloud/v1/cloud-instances";
// The body served for the failure rows; kFailurePayload is the same data as the records print it,
// with description "d" and error "e" becoming "&{Description:d Error:e}".
constexpr const char* kFailureBody = R"({"description":"d","error":"e"})";
// The two leading spaces belong to the expected text: they separate the record name from the
// payload, as in "wcloudCloudinstancesDeleteGone  &{Description:d Error:e}".
constexpr const char* kFailurePayload = "  &{Description:d Error:e}";

// Adds nothing to the shared fixture; the client, auth and wire that the tests use come from the
// base. The class gives the suite its name and fixes which client is built.
class CloudInstancesTest : public operation::testing::ClientTest<Client> {};

// Only the request matters here, so the rows drop what the calls return.
TEST_F(CloudInstancesTest, RequestsOnTheWire) {
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* method;
    // The target as sent, after escaping: the id "c/1" must arrive as "c%2F1", or its slash would
    // start a new path segment. An absent parameter set leaves the id empty and the path ends in
    // "/".
    std::string target;
    // Whether the header is expected at all. It follows the operation, not the body: DELETE, POST
    // and PUT send it even when the body is empty, and GET does not.
    bool content_type;
    std::string body;
  } cases[] = {
      {"read",
       [&] { client->WcloudCloudinstancesGet(NewWcloudCloudinstancesGetParams().WithCloudInstanceID("c/1"), auth); },
       "GET", "/wcloud/v1/cloud-instances/c%2F1", false, ""},
      {"read with an empty id", [&] { client->WcloudCloudinstancesGet(std::nullopt, auth); }, "GET",
       "/wcloud/v1/cloud-instances/", false, ""},
      {"delete",
       [&] {
         client->WcloudCloudinstancesDelete(NewWcloudCloudinstancesDeleteParams().WithCloudInstanceID("c1"), auth);
       },
       "DELETE", kInstance, true, ""},
      {"create",
       [&] {
         // The expected body fixes the key order and the newline that ends the JSON text.
         client->WcloudCloudinstancesPost(NewWcloudCloudinstancesPostParams().WithBody(models::CloudInstanceCreate{
                                              .Memory = 8, .Processors = 0.5, .Region = "r", .TenantID = "t"}),
                                          auth);
       },
       "POST", kCollection, true, "{\"memory\":8,\"processors\":0.5,\"region\":\"r\",\"tenantID\":\"t\"}\n"},
      {"create without a body", [&] { client->WcloudCloudinstancesPost(std::nullopt, auth); }, "POST", kCollection,
       true, ""},
      {"change",
       [&] {
         // A Memory of 0 is left out of the body, so only processors is sent; a caller cannot use
         // this field to send an explicit zero.
         client->WcloudCloudinstancesPut(NewWcloudCloudinstancesPutParams().WithCloudInstanceID("c1").WithBody(
                                             models::CloudInstanceUpdate{.Memory = 0, .Processors = 2}),
                                         auth);
       },
       "PUT", kInstance, true, "{\"processors\":2}\n"},
  };
  for (const Case& c : cases) {
    // Starts each row afresh, so that the request read by OnlyRequest is the one this row's call
    // made.
    wire.service.Reset();
    c.call();
    const auto request = wire.OnlyRequest();
    EXPECT_EQ(request.method, c.method) << c.name;
    EXPECT_EQ(request.target, c.target) << c.name;
    EXPECT_EQ(request.Header("Authorization"), "Bearer tok") << c.name;
    // Checks that the header is present or absent, not what it says.
    EXPECT_EQ(request.HasHeader("Content-Type"), c.content_type) << c.name;
    EXPECT_EQ(request.body, c.body) << c.name;
  }
}

// Walks the documented statuses of the four operations, plus one undocumented status each for
// delete, read and change.
TEST_F(CloudInstancesTest, EveryDocumentedStatusGivesItsRecord) {
  // These lambdas put the differing return types of the operations into the one form that the
  // status table takes. Each runs its call anew, so one lambda serves all the rows of its
  // operation.
  const auto get = [&] {
    return OutcomeOf(
        client->WcloudCloudinstancesGet(NewWcloudCloudinstancesGetParams().WithCloudInstanceID("c1"), auth));
  };
  const auto del = [&] {
    return OutcomeOf(
        client->WcloudCloudinstancesDelete(NewWcloudCloudinstancesDeleteParams().WithCloudInstanceID("c1"), auth));
  };
  // Neither parameters nor a body are needed, because the served reply alone decides the outcome.
  const auto post = [&] { return OutcomeOf(client->WcloudCloudinstancesPost(std::nullopt, auth)); };
  const auto put = [&] {
    return OutcomeOf(
        client->WcloudCloudinstancesPut(NewWcloudCloudinstancesPutParams().WithCloudInstanceID("c1"), auth));
  };
  // Carries the closing bracket but not the opening one, so that each method can be put in front:
  // "[GET " + one gives "[GET /wcloud/v1/cloud-instances/{cloud_instance_id}]". The texts show the
  // pattern with its braces, not the path with c1 filled in.
  const std::string one = "/wcloud/v1/cloud-instances/{cloud_instance_id}]";
  const std::string read = "[GET " + one;
  const std::string remove = "[DELETE " + one;
  const std::string change = "[PUT " + one;
  const std::string create = "[POST /wcloud/v1/cloud-instances]";
  const std::string instance = R"({"cloudInstanceID":"c1","memory":8,"wvmInstances":[]})";
  // A row holds a label, the call, the method and path to answer, the status and body to serve,
  // the slot expected to be filled, the expected text and, for errors, a check of the error's
  // type. The slot is 0 for a 200, 1 for the 201 of create and -1 for an error. A text ending in
  // "*" spells out only its beginning. Delete with 404, read with 410 and change with 409 are not
  // in those operations' readers, so they must give the unknown error although the body is a
  // well-formed failure.
  operation::testing::RunStatusCases(
      wire,
      {
          {"delete", del, "DELETE", kInstance, 200, R"({"deleted":1.0})", 0,
           remove + "[200] wcloudCloudinstancesDeleteOK  map[deleted:1.0]"},
          {"delete", del, "DELETE", kInstance, 400, kFailureBody, -1,
           remove + "[400] wcloudCloudinstancesDeleteBadRequest" + kFailurePayload,
           IsRecord<WcloudCloudinstancesDeleteBadRequest>()},
          {"delete", del, "DELETE", kInstance, 410, kFailureBody, -1,
           remove + "[410] wcloudCloudinstancesDeleteGone" + kFailurePayload,
           IsRecord<WcloudCloudinstancesDeleteGone>()},
          {"delete", del, "DELETE", kInstance, 500, kFailureBody, -1,
           remove + "[500] wcloudCloudinstancesDeleteInternalServerError" + kFailurePayload,
           IsRecord<WcloudCloudinstancesDeleteInternalServerError>()},
          {"delete", del, "DELETE", kInstance, 404, kFailureBody, -1, "unknown error (status 404): *",
           IsUnknownError(404)},
          {"read", get, "GET", kInstance, 200, instance, 0,
           read + "[200] wcloudCloudinstancesGetOK  &{CloudInstanceID:*"},
          {"read", get, "GET", kInstance, 400, kFailureBody, -1,
           read + "[400] wcloudCloudinstancesGetBadRequest" + kFailurePayload,
           IsRecord<WcloudCloudinstancesGetBadRequest>()},
          {"read", get, "GET", kInstance, 404, kFailureBody, -1,
           read + "[404] wcloudCloudinstancesGetNotFound" + kFailurePayload,
           IsRecord<WcloudCloudinstancesGetNotFound>()},
          {"read", get, "GET", kInstance, 500, kFailureBody, -1,
           read + "[500] wcloudCloudinstancesGetInternalServerError" + kFailurePayload,
           IsRecord<WcloudCloudinstancesGetInternalServerError>()},
          {"read", get, "GET", kInstance, 410, kFailureBody, -1, "unknown error (status 410): *", IsUnknownError(410)},
          {"create", post, "POST", kCollection, 200, instance, 0,
           create + "[200] wcloudCloudinstancesPostOK  &{CloudInstanceID:*"},
          {"create", post, "POST", kCollection, 201, instance, 1,
           create + "[201] wcloudCloudinstancesPostCreated  &{CloudInstanceID:*"},
          {"create", post, "POST", kCollection, 400, kFailureBody, -1,
           create + "[400] wcloudCloudinstancesPostBadRequest" + kFailurePayload,
           IsRecord<WcloudCloudinstancesPostBadRequest>()},
          {"create", post, "POST", kCollection, 409, kFailureBody, -1,
           create + "[409] wcloudCloudinstancesPostConflict" + kFailurePayload,
           IsRecord<WcloudCloudinstancesPostConflict>()},
          {"create", post, "POST", kCollection, 422, kFailureBody, -1,
           create + "[422] wcloudCloudinstancesPostUnprocessableEntity" + kFailurePayload,
           IsRecord<WcloudCloudinstancesPostUnprocessableEntity>()},
          {"create", post, "POST", kCollection, 500, kFailureBody, -1,
           create + "[500] wcloudCloudinstancesPostInternalServerError" + kFailurePayload,
           IsRecord<WcloudCloudinstancesPostInternalServerError>()},
          {"change", put, "PUT", kInstance, 200, instance, 0,
           change + "[200] wcloudCloudinstancesPutOK  &{CloudInstanceID:*"},
          {"change", put, "PUT", kInstance, 400, kFailureBody, -1,
           change + "[400] wcloudCloudinstancesPutBadRequest" + kFailurePayload,
           IsRecord<WcloudCloudinstancesPutBadRequest>()},
          {"change", put, "PUT", kInstance, 422, kFailureBody, -1,
           change + "[422] wcloudCloudinstancesPutUnprocessableEntity" + kFailurePayload,
           IsRecord<WcloudCloudinstancesPutUnprocessableEntity>()},
          {"change", put, "PUT", kInstance, 500, kFailureBody, -1,
           change + "[500] wcloudCloudinstancesPutInternalServerError" + kFailurePayload,
           IsRecord<WcloudCloudinstancesPutInternalServerError>()},
          {"change", put, "PUT", kInstance, 409, kFailureBody, -1, "unknown error (status 409): *",
           IsUnknownError(409)},
      });
}

TEST_F(CloudInstancesTest, PayloadsOfTheSuccessRecords) {
  wire.service.Route("POST", kCollection,
                     tests::support::Reply::Json(201, R"({"cloudInstanceID":"new","region":"r","wvmInstances":[]})"));
  // Create returns three slots instead of one result, because it has two success records. A 201
  // must fill the second and leave the first null.
  auto [ok, created, err] = client->WcloudCloudinstancesPost(std::nullopt, auth);
  ASSERT_EQ(err, nullptr);
  EXPECT_EQ(ok, nullptr);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->Payload->CloudInstanceID, "new");

  // An empty body with a 200 is still a success: the free-form payload then holds a JSON null.
  wire.service.Route("DELETE", kInstance, tests::support::Reply::Json(200, ""));
  auto deleted =
      client->WcloudCloudinstancesDelete(NewWcloudCloudinstancesDeleteParams().WithCloudInstanceID("c1"), auth);
  ASSERT_TRUE(deleted.has_value());
  EXPECT_TRUE((*deleted)->Payload.value.IsNull());

  // The number has to keep the text it was sent with. Going through a double would lose the
  // trailing zero and give "1.5" instead of "1.50".
  wire.service.Route("DELETE", kInstance, tests::support::Reply::Json(200, R"({"size":1.50})"));
  deleted = client->WcloudCloudinstancesDelete(NewWcloudCloudinstancesDeleteParams().WithCloudInstanceID("c1"), auth);
  ASSERT_TRUE(deleted.has_value());
  EXPECT_EQ((*deleted)->Payload.value.Find("size")->Text(), "1.50");

  wire.service.Route("GET", kInstance,
                     tests::support::Reply::Json(200, R"({"cloudInstanceID":"c1","wvmInstances":[{"href":"/i1"}]})"));
  auto got = client->WcloudCloudinstancesGet(NewWcloudCloudinstancesGetParams().WithCloudInstanceID("c1"), auth);
  ASSERT_TRUE(got.has_value());
  // The list and each of its elements sit behind a wrapper of their own, hence the dereference
  // before the index and the arrow after it.
  EXPECT_EQ((*(*got)->Payload->WvmInstances)[0]->Href, "/i1");
}

}  // namespace
}  // namespace wi::client::w_cloud_instances

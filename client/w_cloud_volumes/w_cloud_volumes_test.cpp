// The volume operations against the local HTTPS test service.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/operation/testing/client_test.h"
#include "client/w_cloud_volumes/w_cloud_volumes_client.h"
#include "models/allowed_values.h"
#include "platform/openapi/api_error.h"

namespace wi::client::w_cloud_volumes {
namespace {

using platform::openapi::APIError;

// Example paths with the ids already filled in: cloud instance c1, server instance i1, volume v1.
// The calls in Operations() must use the same ids, because the tests register their answers under
// these paths.
constexpr const char* kVolumesPath = "/wcloud/v1/cloud-instances/c1/volumes";
constexpr const char* kVolumePath = "/wcloud/v1/cloud-instances/c1/volumes/v1";
constexpr const char* kAttachedPath = "/wcloud/v1/cloud-instances/c1/wvm-instances/i1/volumes/v1";
constexpr const char* kAttachedListPath = "/wcloud/v1/cloud-instances/c1/wvm-instances/i1/volumes";

// The same four paths as templates. Record texts quote the template rather than the filled-in
// path, so the expected texts are built from these constants.
constexpr const char* kCloudVolumePattern = "/wcloud/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}";
constexpr const char* kCloudVolumesPattern = "/wcloud/v1/cloud-instances/{cloud_instance_id}/volumes";
constexpr const char* kAttachedPattern =
    "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}/volumes/{volume_id}";
constexpr const char* kAttachedListPattern =
    "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}/volumes";

// What one call gave: the success record's text, or the error.
struct Outcome {
  // False by default, so an Outcome counts as a failure until a result says otherwise.
  bool success = false;
  std::string text;
  // Null on success. On failure it keeps the original error, not just its text, so a test can
  // still ask which record type it is.
  error err;
};

// Turns the differently typed result of each operation into one plain type, which lets a single
// table and loop cover all operations. The text comes from Error() in both cases, since success
// records have that method too.
template <class Record>
Outcome OutcomeOf(const Result<std::shared_ptr<Record>>& result) {
  // A success that holds a null record still counts as a success, but its text becomes "<no
  // record>", so a later comparison of the text fails with a readable message instead of
  // dereferencing null.
  if (result) return {true, *result ? (*result)->Error() : "<no record>", nullptr};
  return {false, result.error() ? result.error()->Error() : "<no error>", result.error()};
}

// Packs a record type into a runtime predicate, so that table rows can name the type they expect.
// Without it each row would need its own test code, as the type is a template argument.
template <class Record>
std::function<bool(const error&)> IsA() {
  // As gives null when the error is not a Record, so the predicate is true just for the expected
  // type.
  return [](const error& err) { return platform::errors::As<Record>(err) != nullptr; };
}

// Fixture that adds a table of all nine volume operations to the shared client test. Tests look a
// row up by name, register an answer for its method and path, and then run its call.
class VolumesClientTest : public operation::testing::ClientTest<Client> {
 protected:
  void SetUp() override {
    // A failed assertion here returns before the base set-up runs, and GoogleTest then skips the
    // test body, so no operation is tried without the allowed values.
    ASSERT_EQ(models::InitAllowedValues(), nullptr);
    ClientTest::SetUp();
  }

  // Each operation called on its example path, by name.
  struct Operation {
    std::string name;  // lower camel, as the record texts give it
    const char* method;
    const char* pattern;
    std::string path;
    // Nothing is sent until this is invoked, which gives the test time to register the answer
    // first.
    std::function<Outcome()> call;
  };
  // Builds the table. The lambdas capture this and read client and auth when they are called, so
  // the rows must not outlive the fixture. Each name also becomes part of an expected record text
  // and has to match it letter for letter.
  std::vector<Operation> Operations() {
    return {
        {"wcloudCloudinstancesVolumesDelete", "DELETE", kCloudVolumePattern, kVolumePath,
         [this] {
           return OutcomeOf(client->WcloudCloudinstancesVolumesDelete(
               NewWcloudCloudinstancesVolumesDeleteParams().WithCloudInstanceID("c1").WithVolumeID("v1"), auth));
         }},
        {"wcloudCloudinstancesVolumesGet", "GET", kCloudVolumePattern, kVolumePath,
         [this] {
           return OutcomeOf(client->WcloudCloudinstancesVolumesGet(
               NewWcloudCloudinstancesVolumesGetParams().WithCloudInstanceID("c1").WithVolumeID("v1"), auth));
         }},
        {"wcloudCloudinstancesVolumesGetall", "GET", kCloudVolumesPattern, kVolumesPath,
         [this] {
           return OutcomeOf(client->WcloudCloudinstancesVolumesGetall(
               NewWcloudCloudinstancesVolumesGetallParams().WithCloudInstanceID("c1"), auth));
         }},
        {"wcloudCloudinstancesVolumesPost", "POST", kCloudVolumesPattern, kVolumesPath,
         [this] {
           // No body is set here or in the put row below: these rows serve the tests of replies,
           // while request bodies are checked in the wire test.
           return OutcomeOf(client->WcloudCloudinstancesVolumesPost(
               NewWcloudCloudinstancesVolumesPostParams().WithCloudInstanceID("c1"), auth));
         }},
        {"wcloudCloudinstancesVolumesPut", "PUT", kCloudVolumePattern, kVolumePath,
         [this] {
           return OutcomeOf(client->WcloudCloudinstancesVolumesPut(
               NewWcloudCloudinstancesVolumesPutParams().WithCloudInstanceID("c1").WithVolumeID("v1"), auth));
         }},
        {"wcloudWvminstancesVolumesDelete", "DELETE", kAttachedPattern, kAttachedPath,
         [this] {
           return OutcomeOf(client->WcloudWvminstancesVolumesDelete(NewWcloudWvminstancesVolumesDeleteParams()
                                                                        .WithCloudInstanceID("c1")
                                                                        .WithWvmInstanceID("i1")
                                                                        .WithVolumeID("v1"),
                                                                    auth));
         }},
        {"wcloudWvminstancesVolumesGet", "GET", kAttachedPattern, kAttachedPath,
         [this] {
           return OutcomeOf(client->WcloudWvminstancesVolumesGet(
               NewWcloudWvminstancesVolumesGetParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1").WithVolumeID(
                   "v1"),
               auth));
         }},
        {"wcloudWvminstancesVolumesGetall", "GET", kAttachedListPattern, kAttachedListPath,
         [this] {
           return OutcomeOf(client->WcloudWvminstancesVolumesGetall(
               NewWcloudWvminstancesVolumesGetallParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth));
         }},
        {"wcloudWvminstancesVolumesPost", "POST", kAttachedPattern, kAttachedPath,
         [this] {
           return OutcomeOf(client->WcloudWvminstancesVolumesPost(
               NewWcloudWvminstancesVolumesPostParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1").WithVolumeID(
                   "v1"),
               auth));
         }},
    };
  }
  // Finds a row by exact name. The returned reference points into ops and stays valid for the rest
  // of the test, because the table is filled once and not changed afterwards.
  const Operation& Op(const std::string& name) {
    // The table is built on first use, so tests that call the client directly never build it.
    if (ops.empty()) ops = Operations();
    for (const Operation& op : ops) {
      if (op.name == name) return op;
    }
    // This marks the test as failed but does not stop it. The function must still return a
    // reference, so the caller carries on with the first row, the volume delete, and may report
    // further mismatches that stem from the wrong name.
    ADD_FAILURE() << "no operation " << name;
    return ops.front();
  }

  std::vector<Operation> ops;
};

// Each row gives a label, a call, and the expected method, path, flag and body. The flag is false
// in the GET rows and true for POST, PUT and DELETE, even where the body is empty. The row with
// absent parameters shows that missing ids leave empty segments, as in
// "cloud-instances//volumes/", and that the request is still sent.
TEST_F(VolumesClientTest, EveryOperationsRequestOnTheWire) {
  ExpectWireForms({
      {"getall",
       [&] {
         // The space in "c 1" must arrive as %20, giving c%201, and not as a plus sign.
         client->WcloudCloudinstancesVolumesGetall(
             NewWcloudCloudinstancesVolumesGetallParams().WithCloudInstanceID("c 1"), auth);
       },
       "GET", "/wcloud/v1/cloud-instances/c%201/volumes", false, ""},
      {"get with a slash in the id",
       [&] {
         // A slash inside an id has to be escaped to a%2Fb. Left as it is, it would split the id
         // into two path segments and address a different resource.
         client->WcloudCloudinstancesVolumesGet(
             NewWcloudCloudinstancesVolumesGetParams().WithCloudInstanceID("c1").WithVolumeID("a/b"), auth);
       },
       "GET", "/wcloud/v1/cloud-instances/c1/volumes/a%2Fb", false, ""},
      {"get dots",
       [&] {
         // Plain ".." would be a parent segment in a URL path and could be folded away along with
         // "volumes", so the dots are expected as %2E%2E.
         client->WcloudCloudinstancesVolumesGet(
             NewWcloudCloudinstancesVolumesGetParams().WithCloudInstanceID("c1").WithVolumeID(".."), auth);
       },
       "GET", "/wcloud/v1/cloud-instances/c1/volumes/%2E%2E", false, ""},
      {"get absent params", [&] { client->WcloudCloudinstancesVolumesGet(std::nullopt, auth); }, "GET",
       "/wcloud/v1/cloud-instances//volumes/", false, ""},
      {"post",
       [&] {
         models::CreateDataVolume body{.DiskType = "SSD", .Name = "data <1> & co", .Shareable = false, .Size = 10};
         client->WcloudCloudinstancesVolumesPost(
             NewWcloudCloudinstancesVolumesPostParams().WithCloudInstanceID("c1").WithBody(body), auth);
       },
       "POST", kVolumesPath, true,
       // Sent unchanged and unchecked: the disk type is not one the model allows.
       "{\"diskType\":\"SSD\",\"name\":\"data <1> & co\",\"shareable\":false,\"size\":10}\n"},
      {"post without a body",
       [&] {
         // An absent body means that nothing is sent, neither "null" nor an empty object.
         client->WcloudCloudinstancesVolumesPost(NewWcloudCloudinstancesVolumesPostParams().WithCloudInstanceID("c1"),
                                                 auth);
       },
       "POST", kVolumesPath, true, ""},
      {"put with only the name",
       [&] {
         // Only the field that was set may appear. Writing the unset fields as null or as defaults
         // would change the meaning of a partial update.
         client->WcloudCloudinstancesVolumesPut(
             NewWcloudCloudinstancesVolumesPutParams().WithCloudInstanceID("c1").WithVolumeID("v1").WithBody(
                 models::UpdateVolume{.Name = "renamed"}),
             auth);
       },
       "PUT", kVolumePath, true, "{\"name\":\"renamed\"}\n"},
      {"delete",
       [&] {
         client->WcloudCloudinstancesVolumesDelete(
             NewWcloudCloudinstancesVolumesDeleteParams().WithCloudInstanceID("c1").WithVolumeID("v1"), auth);
       },
       "DELETE", kVolumePath, true, ""},
      {"attached list",
       [&] {
         client->WcloudWvminstancesVolumesGetall(
             NewWcloudWvminstancesVolumesGetallParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
       },
       "GET", kAttachedListPath, false, ""},
      {"attached read",
       [&] {
         client->WcloudWvminstancesVolumesGet(
             NewWcloudWvminstancesVolumesGetParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1").WithVolumeID(
                 "v1"),
             auth);
       },
       "GET", kAttachedPath, false, ""},
      {"attach",
       [&] {
         // Both ids need escaping here, which shows that it applies to each path parameter and not
         // just the last: i/1 becomes i%2F1 and "v 1" becomes v%201.
         client->WcloudWvminstancesVolumesPost(
             NewWcloudWvminstancesVolumesPostParams().WithCloudInstanceID("c1").WithWvmInstanceID("i/1").WithVolumeID(
                 "v 1"),
             auth);
       },
       "POST", "/wcloud/v1/cloud-instances/c1/wvm-instances/i%2F1/volumes/v%201", true, ""},
      {"detach",
       [&] {
         client->WcloudWvminstancesVolumesDelete(
             NewWcloudWvminstancesVolumesDeleteParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1").WithVolumeID(
                 "v1"),
             auth);
       },
       "DELETE", kAttachedPath, true, ""},
  });
}

// Every documented status of every operation gives its own record, as the
// result for the success status and as the error for the others, with the
// record's text.
TEST_F(VolumesClientTest, EveryDocumentedStatusGivesItsRecord) {
  // One row per operation and status. The suffix is the tail of the record name: "Gone" after
  // wcloudCloudinstancesVolumesDelete gives wcloudCloudinstancesVolumesDeleteGone. A new
  // documented status needs its own row here to be covered.
  struct Case {
    const char* operation;
    int status;
    const char* suffix;
    std::function<bool(const error&)> is_record;  // null for the success status
  } cases[] = {
      {"wcloudCloudinstancesVolumesDelete", 200, "OK", nullptr},
      {"wcloudCloudinstancesVolumesDelete", 400, "BadRequest", IsA<WcloudCloudinstancesVolumesDeleteBadRequest>()},
      {"wcloudCloudinstancesVolumesDelete", 410, "Gone", IsA<WcloudCloudinstancesVolumesDeleteGone>()},
      {"wcloudCloudinstancesVolumesDelete", 500, "InternalServerError",
       IsA<WcloudCloudinstancesVolumesDeleteInternalServerError>()},
      {"wcloudCloudinstancesVolumesGet", 200, "OK", nullptr},
      {"wcloudCloudinstancesVolumesGet", 400, "BadRequest", IsA<WcloudCloudinstancesVolumesGetBadRequest>()},
      {"wcloudCloudinstancesVolumesGet", 404, "NotFound", IsA<WcloudCloudinstancesVolumesGetNotFound>()},
      {"wcloudCloudinstancesVolumesGet", 500, "InternalServerError",
       IsA<WcloudCloudinstancesVolumesGetInternalServerError>()},
      {"wcloudCloudinstancesVolumesGetall", 200, "OK", nullptr},
      {"wcloudCloudinstancesVolumesGetall", 400, "BadRequest", IsA<WcloudCloudinstancesVolumesGetallBadRequest>()},
      {"wcloudCloudinstancesVolumesGetall", 404, "NotFound", IsA<WcloudCloudinstancesVolumesGetallNotFound>()},
      {"wcloudCloudinstancesVolumesGetall", 500, "InternalServerError",
       IsA<WcloudCloudinstancesVolumesGetallInternalServerError>()},
      {"wcloudCloudinstancesVolumesPost", 202, "Accepted", nullptr},
      {"wcloudCloudinstancesVolumesPost", 400, "BadRequest", IsA<WcloudCloudinstancesVolumesPostBadRequest>()},
      {"wcloudCloudinstancesVolumesPost", 409, "Conflict", IsA<WcloudCloudinstancesVolumesPostConflict>()},
      {"wcloudCloudinstancesVolumesPost", 422, "UnprocessableEntity",
       IsA<WcloudCloudinstancesVolumesPostUnprocessableEntity>()},
      {"wcloudCloudinstancesVolumesPost", 500, "InternalServerError",
       IsA<WcloudCloudinstancesVolumesPostInternalServerError>()},
      {"wcloudCloudinstancesVolumesPut", 200, "OK", nullptr},
      {"wcloudCloudinstancesVolumesPut", 400, "BadRequest", IsA<WcloudCloudinstancesVolumesPutBadRequest>()},
      {"wcloudCloudinstancesVolumesPut", 422, "UnprocessableEntity",
       IsA<WcloudCloudinstancesVolumesPutUnprocessableEntity>()},
      {"wcloudCloudinstancesVolumesPut", 500, "InternalServerError",
       IsA<WcloudCloudinstancesVolumesPutInternalServerError>()},
      {"wcloudWvminstancesVolumesDelete", 202, "Accepted", nullptr},
      {"wcloudWvminstancesVolumesDelete", 400, "BadRequest", IsA<WcloudWvminstancesVolumesDeleteBadRequest>()},
      {"wcloudWvminstancesVolumesDelete", 401, "Unauthorized", IsA<WcloudWvminstancesVolumesDeleteUnauthorized>()},
      {"wcloudWvminstancesVolumesDelete", 403, "Forbidden", IsA<WcloudWvminstancesVolumesDeleteForbidden>()},
      {"wcloudWvminstancesVolumesDelete", 404, "NotFound", IsA<WcloudWvminstancesVolumesDeleteNotFound>()},
      {"wcloudWvminstancesVolumesDelete", 409, "Conflict", IsA<WcloudWvminstancesVolumesDeleteConflict>()},
      {"wcloudWvminstancesVolumesDelete", 500, "InternalServerError",
       IsA<WcloudWvminstancesVolumesDeleteInternalServerError>()},
      {"wcloudWvminstancesVolumesGet", 200, "OK", nullptr},
      {"wcloudWvminstancesVolumesGet", 400, "BadRequest", IsA<WcloudWvminstancesVolumesGetBadRequest>()},
      {"wcloudWvminstancesVolumesGet", 404, "NotFound", IsA<WcloudWvminstancesVolumesGetNotFound>()},
      {"wcloudWvminstancesVolumesGet", 500, "InternalServerError",
       IsA<WcloudWvminstancesVolumesGetInternalServerError>()},
      {"wcloudWvminstancesVolumesGetall", 200, "OK", nullptr},
      {"wcloudWvminstancesVolumesGetall", 400, "BadRequest", IsA<WcloudWvminstancesVolumesGetallBadRequest>()},
      {"wcloudWvminstancesVolumesGetall", 404, "NotFound", IsA<WcloudWvminstancesVolumesGetallNotFound>()},
      {"wcloudWvminstancesVolumesGetall", 500, "InternalServerError",
       IsA<WcloudWvminstancesVolumesGetallInternalServerError>()},
      {"wcloudWvminstancesVolumesPost", 200, "OK", nullptr},
      {"wcloudWvminstancesVolumesPost", 400, "BadRequest", IsA<WcloudWvminstancesVolumesPostBadRequest>()},
      {"wcloudWvminstancesVolumesPost", 401, "Unauthorized", IsA<WcloudWvminstancesVolumesPostUnauthorized>()},
      {"wcloudWvminstancesVolumesPost", 403, "Forbidden", IsA<WcloudWvminstancesVolumesPostForbidden>()},
      {"wcloudWvminstancesVolumesPost", 404, "NotFound", IsA<WcloudWvminstancesVolumesPostNotFound>()},
      {"wcloudWvminstancesVolumesPost", 409, "Conflict", IsA<WcloudWvminstancesVolumesPostConflict>()},
      {"wcloudWvminstancesVolumesPost", 500, "InternalServerError",
       IsA<WcloudWvminstancesVolumesPostInternalServerError>()},
  };
  for (const Case& c : cases) {
    const Operation& op = Op(c.operation);
    const std::string label = op.name + " " + std::to_string(c.status);
    // Rebuilds the fixed start of a record text. For the volume delete with 410 it is "[DELETE ",
    // the template, "][410] wcloudCloudinstancesVolumesDeleteGone" and two spaces, after which the
    // payload follows.
    const std::string prefix = std::string("[") + op.method + " " + op.pattern + "][" + std::to_string(c.status) +
                               "] " + op.name + c.suffix + "  ";
    // The answer must be in place before the call. Error rows get a JSON error whose two fields
    // show up in the text below; success rows get an empty body, so this also checks that a
    // success needs no content.
    Answer(op.method, op.path, c.status, c.is_record ? R"({"description":"why","error":"what"})" : "");
    const Outcome outcome = op.call();
    // A row without a predicate is the success row, so both sides of this comparison must agree.
    EXPECT_EQ(outcome.success, c.is_record == nullptr) << label << ": " << outcome.text;
    if (c.is_record) {
      EXPECT_TRUE(c.is_record(outcome.err)) << label << ": " << outcome.text;
      // All error records carry the same model, so the whole text can be compared.
      EXPECT_EQ(outcome.text, prefix + "&{Description:why Error:what}") << label;
    } else {
      // Success payloads differ by operation, so only the start is checked: rfind with position 0
      // returns 0 exactly when the text begins with the prefix.
      EXPECT_EQ(outcome.text.rfind(prefix, 0), 0u) << label << ": " << outcome.text;
    }
  }
}

// A status outside an operation's row is the unknown error, whatever its body.
TEST_F(VolumesClientTest, UndocumentedStatusesAreTheUnknownError) {
  // Several rows are 2xx statuses, such as 200 for the create, which documents 202 alone. They
  // show that success depends on the exact status and not on its range.
  struct Case {
    const char* operation;
    int status;
  } cases[] = {
      {"wcloudCloudinstancesVolumesPost", 200},   {"wcloudCloudinstancesVolumesPost", 201},
      {"wcloudCloudinstancesVolumesDelete", 404}, {"wcloudCloudinstancesVolumesDelete", 202},
      {"wcloudCloudinstancesVolumesGetall", 401}, {"wcloudCloudinstancesVolumesPut", 404},
      {"wcloudWvminstancesVolumesDelete", 200},   {"wcloudWvminstancesVolumesPost", 201},
      {"wcloudWvminstancesVolumesPost", 202},     {"wcloudWvminstancesVolumesGetall", 401},
      {"wcloudWvminstancesVolumesGet", 403},      {"wcloudWvminstancesVolumesGet", 409},
  };
  for (const Case& c : cases) {
    const Operation& op = Op(c.operation);
    // The body is deliberately malformed JSON. If it were parsed before the status was matched,
    // the result would be a parse error in place of the unknown error expected below.
    Answer(op.method, op.path, c.status, "{broken");
    const Outcome outcome = op.call();
    // The assertions end the whole test at the first bad row, since the checks after them
    // dereference the APIError.
    ASSERT_FALSE(outcome.success) << op.name << " " << c.status;
    const auto* api = platform::errors::As<APIError>(outcome.err);
    ASSERT_NE(api, nullptr) << op.name << " " << c.status << ": " << outcome.text;
    EXPECT_EQ(api->Code(), c.status);
    // Only the start of the text is fixed, for example "unknown error (status 404): "; what
    // follows is left open.
    EXPECT_EQ(outcome.text.rfind("unknown error (status " + std::to_string(c.status) + "): ", 0), 0u) << outcome.text;
  }
}

TEST_F(VolumesClientTest, CreateReadsTheAcceptedVolume) {
  // The two dates differ on purpose: one has milliseconds and the other has none, and both forms
  // must be readable. The size is fractional to show that it is not cut to an integer.
  Answer("POST", kVolumesPath, 202,
         R"({"volumeID":"v9","name":"data","size":10.5,"diskType":"ssd","shareable":false,)"
         R"("creationDate":"2024-03-01T12:30:05.123Z","lastUpdateDate":"2024-03-01T12:30:05Z","state":"creating"})");
  auto got = client->WcloudCloudinstancesVolumesPost(
      NewWcloudCloudinstancesVolumesPostParams().WithCloudInstanceID("c1"), auth);
  // The result, the record and the optional payload are separate layers, so the first and last are
  // asserted before the volume is dereferenced.
  ASSERT_TRUE(got.has_value()) << ErrorText(got.error());
  ASSERT_TRUE((*got)->Payload.has_value());
  const models::Volume& volume = *(*got)->Payload;
  EXPECT_EQ(volume.VolumeID, "v9");
  EXPECT_EQ(volume.Size, 10.5);
  EXPECT_EQ(volume.Shareable, false);
  EXPECT_EQ(volume.State, "creating");
  ASSERT_TRUE(volume.LastUpdateDate.has_value());
  // The date came in as 12:30:05Z and prints as 12:30:05.000Z, so the text form has three decimals
  // even when the service sent none.
  EXPECT_EQ(volume.LastUpdateDate->String(), "2024-03-01T12:30:05.000Z");
}

TEST_F(VolumesClientTest, ChangeReadsTheChangedVolume) {
  // The reply leaves out the disk type, state and dates, so this also shows that a partial volume
  // is accepted.
  Answer("PUT", kVolumePath, 200, R"({"volumeID":"v1","name":"renamed","size":20})");
  auto got = client->WcloudCloudinstancesVolumesPut(
      NewWcloudCloudinstancesVolumesPutParams().WithCloudInstanceID("c1").WithVolumeID("v1").WithBody(
          models::UpdateVolume{.Name = "renamed"}),
      auth);
  ASSERT_TRUE(got.has_value()) << ErrorText(got.error());
  EXPECT_EQ((*got)->Payload->Name, "renamed");
}

TEST_F(VolumesClientTest, ListsReadTheirReferences) {
  // An empty array must come back as a list that is present and has no elements, which is distinct
  // from a reply with no list at all.
  Answer("GET", kVolumesPath, 200, R"({"volumes":[]})");
  auto empty = client->WcloudCloudinstancesVolumesGetall(
      NewWcloudCloudinstancesVolumesGetallParams().WithCloudInstanceID("c1"), auth);
  ASSERT_TRUE(empty.has_value()) << ErrorText(empty.error());
  ASSERT_TRUE((*empty)->Payload->Volumes.has_value());
  EXPECT_TRUE((*empty)->Payload->Volumes->empty());

  // The null element keeps its place as an empty optional. Dropping it would give a size of 1 and
  // shift the positions of any elements after it.
  Answer("GET", kAttachedListPath, 200, R"({"volumes":[{"href":"/v/1","name":"a","volumeID":"v1"},null]})");
  auto attached = client->WcloudWvminstancesVolumesGetall(
      NewWcloudWvminstancesVolumesGetallParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
  ASSERT_TRUE(attached.has_value()) << ErrorText(attached.error());
  // This refers into the record held by attached, which therefore has to stay alive while the
  // references are read.
  const auto& references = *(*attached)->Payload->Volumes;
  ASSERT_EQ(references.size(), 2u);
  EXPECT_EQ(references[0]->VolumeID, "v1");
  EXPECT_FALSE(references[1].has_value());
}

TEST_F(VolumesClientTest, FreeValuePayloadsKeepWhatTheServiceSent) {
  // An empty body is a success with an empty payload, for the delete, the
  // attach and the detach alike.
  struct Case {
    const char* operation;
    int status;
  } cases[] = {
      {"wcloudCloudinstancesVolumesDelete", 200},
      {"wcloudWvminstancesVolumesPost", 200},
      {"wcloudWvminstancesVolumesDelete", 202},
  };
  for (const Case& c : cases) {
    const Operation& op = Op(c.operation);
    Answer(op.method, op.path, c.status, "");
    const Outcome outcome = op.call();
    EXPECT_TRUE(outcome.success) << c.operation << ": " << outcome.text;
  }
  // The same empty reply is requested again through the typed client, because an Outcome keeps
  // only the text and not the payload.
  Answer("DELETE", kVolumePath, 200, "");
  auto empty = client->WcloudCloudinstancesVolumesDelete(
      NewWcloudCloudinstancesVolumesDeleteParams().WithCloudInstanceID("c1").WithVolumeID("v1"), auth);
  ASSERT_TRUE(empty.has_value());
  // A free value has no separate absent state here: an empty body reads as JSON null.
  EXPECT_TRUE((*empty)->Payload.value.IsNull());

  // The number is written as 1.50 because a conversion to double and back would lose the final
  // zero; the check on its text below needs the digits as they were sent.
  Answer("DELETE", kAttachedPath, 202, R"({"size":1.50,"ok":true})");
  auto detached = client->WcloudWvminstancesVolumesDelete(
      NewWcloudWvminstancesVolumesDeleteParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1").WithVolumeID("v1"),
      auth);
  ASSERT_TRUE(detached.has_value()) << ErrorText(detached.error());
  const platform::json::Value* size = (*detached)->Payload.value.Find("size");
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->Text(), "1.50");
}

TEST_F(VolumesClientTest, AttachConflictCarriesTheServicesError) {
  Answer("POST", kAttachedPath, 409, R"({"description":"volume is attached","error":"conflict"})");
  auto got = client->WcloudWvminstancesVolumesPost(
      NewWcloudWvminstancesVolumesPostParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1").WithVolumeID("v1"),
      auth);
  ASSERT_FALSE(got.has_value());
  // The pointer refers to the error inside got and is valid only as long as that error lives.
  const auto* conflict = platform::errors::As<WcloudWvminstancesVolumesPostConflict>(got.error());
  ASSERT_NE(conflict, nullptr) << ErrorText(got.error());
  EXPECT_EQ(conflict->Payload->Description, "volume is attached");
  // The full text is spelled out here instead of being assembled, which also guards the format
  // against a mistake in the way the status test builds its prefix.
  EXPECT_EQ(got.error()->Error(),
            "[POST /wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}/volumes/{volume_id}]"
            "[409] wcloudWvminstancesVolumesPostConflict  &{Description:volume is attached Error:conflict}");
}

}  // namespace
}  // namespace wi::client::w_cloud_volumes

// The server-instance operations against the local HTTPS test service.

#include <gtest/gtest.h>

#include "client/operation/testing/client_test.h"
#include "client/operation/testing/status_table.h"
#include "client/operation/testing/wire_service.h"
#include "client/w_cloud_w_vm_instances/w_cloud_w_vm_instances_client.h"
#include "platform/openapi/api_error.h"
#include "platform/openapi/bearer_token.h"
#include "tests/support/deadline_bounds.h"

namespace wi::client::w_cloud_w_vm_instances {
namespace {

using platform::openapi::APIError;
using platform::openapi::BearerToken;
using tests::support::Reply;

// The concrete path for cloud instance c1 and server instance i1. Answers are routed on it, so it
// must agree with the ids that the tests put into their parameters.
constexpr const char* kInstancePath = "/wcloud/v1/cloud-instances/c1/wvm-instances/i1";

// The ClientTest base supplies the client, the auth value and the wire service; this fixture adds
// only a shorthand for setting an answer.
class VMInstancesTest : public operation::testing::ClientTest<Client> {
 protected:
  // Sets the reply for one method and path. Several tests call it again for the same route and
  // rely on the newest answer taking the place of the earlier one.
  void Answer(const std::string& method, const std::string& path, int status, std::string body,
              std::string content_type = "application/json") {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    // An empty content type sets no header at all, which is how a test asks for a reply without
    // one.
    if (!content_type.empty()) reply.headers = {{"Content-Type", content_type}};
    wire.service.Route(method, path, reply);
  }
};

// Each row gives a name, a call, and the method, escaped path, flag and body expected on the wire,
// with an optional body check. The flag is false for the GET rows and true for the others, even
// those with an empty body. The calls' results are dropped, since only the request is under test.
TEST_F(VMInstancesTest, EveryOperationsRequestOnTheWire) {
  ExpectWireForms({
      {"getall",
       [&] { client->WcloudWvminstancesGetall(NewWcloudWvminstancesGetallParams().WithCloudInstanceID("c 1"), auth); },
       "GET", "/wcloud/v1/cloud-instances/c%201/wvm-instances", false, ""},
      {"get",
       [&] {
         // An id is escaped as a single segment: the slash in "a/b c" becomes %2F and the space
         // %20, so the id cannot add a path level.
         client->WcloudWvminstancesGet(
             NewWcloudWvminstancesGetParams().WithCloudInstanceID("c1").WithWvmInstanceID("a/b c"), auth);
       },
       "GET", "/wcloud/v1/cloud-instances/c1/wvm-instances/a%2Fb%20c", false, ""},
      {"get dots",
       [&] {
         // Dot segments have a special meaning in URLs and could be collapsed into another path,
         // so ".." must go out as %2E%2E and "." as %2E. The row after this one passes no
         // parameters at all and expects empty segments where the ids would be.
         client->WcloudWvminstancesGet(
             NewWcloudWvminstancesGetParams().WithCloudInstanceID("..").WithWvmInstanceID("."), auth);
       },
       "GET", "/wcloud/v1/cloud-instances/%2E%2E/wvm-instances/%2E", false, ""},
      {"get absent params", [&] { client->WcloudWvminstancesGet(std::nullopt, auth); }, "GET",
       "/wcloud/v1/cloud-instances//wvm-instances/", false, ""},
      {"post",
       [&] {
         models::WVMInstanceCreate body;
         body.ServerName = "web <1> & co";
         client->WcloudWvminstancesPost(NewWcloudWvminstancesPostParams().WithCloudInstanceID("c1").WithBody(body),
                                        auth);
       },
       "POST", "/wcloud/v1/cloud-instances/c1/wvm-instances", true, "",
       [](const std::string& body) {
         // The characters must arrive unescaped. Searching for the one pair keeps the check
         // independent of other fields in the create body.
         EXPECT_NE(body.find("\"serverName\":\"web <1> & co\""), std::string::npos) << body;
         // Together with the next check this demands exactly one newline, at the very end: in a
         // body such as "{}" plus newline, the size is 3 and the first newline is at index 2.
         EXPECT_EQ(body.back(), '\n');
         EXPECT_EQ(body.find('\n'), body.size() - 1);
       }},
      {"put",
       [&] {
         // Only the name is set, and the exact body expected below shows that unset fields are
         // left out instead of being sent as null.
         models::WVMInstanceUpdate body;
         body.ServerName = "renamed";
         client->WcloudWvminstancesPut(
             NewWcloudWvminstancesPutParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1").WithBody(body), auth);
       },
       "PUT", kInstancePath, true, "{\"serverName\":\"renamed\"}\n"},
      {"delete",
       [&] {
         // The flag is true for this row although a delete sends nothing, so the expected body is
         // the empty string.
         client->WcloudWvminstancesDelete(
             NewWcloudWvminstancesDeleteParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
       },
       "DELETE", kInstancePath, true, ""},
      {"action",
       [&] {
         models::WVMInstanceAction body;
         body.Action = "start";
         client->WcloudWvminstancesActionPost(
             NewWcloudWvminstancesActionPostParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1").WithBody(body),
             auth);
       },
       "POST", std::string(kInstancePath) + "/action", true, "{\"action\":\"start\"}\n"},
      {"console",
       [&] {
         client->WcloudWvminstancesConsolePost(
             NewWcloudWvminstancesConsolePostParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
       },
       "POST", std::string(kInstancePath) + "/console", true, ""},
      {"password",
       [&] {
         // No body is set on the parameters, and the request must then be empty, not "null" or
         // "{}".
         client->WcloudWvminstancesPasswordPut(
             NewWcloudWvminstancesPasswordPutParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
       },
       "PUT", std::string(kInstancePath) + "/password", true, ""},
  });
}

// The reply has an unknown key with a nested value and a charset parameter on its media type;
// neither may stop the known fields from being decoded.
TEST_F(VMInstancesTest, GetReadsTheInstance) {
  Answer("GET", kInstancePath, 200, R"({"wvmInstanceID":"i1","serverName":"web","memory":4,"unknownKey":{"a":[1,2]}})",
         "application/json; charset=utf-8");
  auto got = client->WcloudWvminstancesGet(
      NewWcloudWvminstancesGetParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
  ASSERT_TRUE(got.has_value()) << ErrorText(got.error());
  // There are two layers here: the result holds a pointer to the record, and the record holds an
  // optional payload. Each is asserted before it is dereferenced.
  ASSERT_TRUE((*got)->Payload.has_value());
  EXPECT_EQ((*got)->Payload->ServerName, "web");
}

// An empty body and a JSON null both count as success, and the payload is present but blank, so a
// caller does not meet an absent payload in these cases.
TEST_F(VMInstancesTest, EmptyAndNullBodiesGiveAnEmptyInstance) {
  for (const char* body : {"", "null"}) {
    Answer("GET", kInstancePath, 200, body);
    auto got = client->WcloudWvminstancesGet(
        NewWcloudWvminstancesGetParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
    ASSERT_TRUE(got.has_value()) << body << ": " << ErrorText(got.error());
    EXPECT_TRUE((*got)->Payload.has_value()) << body;
  }
  // Without any Content-Type the body is JSON too.
  Answer("GET", kInstancePath, 200, "", "");
  EXPECT_TRUE(client
                  ->WcloudWvminstancesGet(
                      NewWcloudWvminstancesGetParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth)
                  .has_value());
}

// Pins the exact error text: method and path template, status, record name, two spaces, then the
// decoded error model. Missing fields print as empty, as in "Error:" for an empty body, and the
// unknown key "extra" does not appear.
TEST_F(VMInstancesTest, DocumentedFailuresComeBackAsTheirRecords) {
  // The text uses the template with its placeholders, so the ids c1 and i1 do not show up in it.
  const std::string prefix = "[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}]";
  struct Case {
    int status;
    std::string body;
    std::string text;
  } cases[] = {
      {404, R"({"description":"instance not found","error":"not found","extra":1})",
       prefix + "[404] wcloudWvminstancesGetNotFound  &{Description:instance not found Error:not found}"},
      {404, "", prefix + "[404] wcloudWvminstancesGetNotFound  &{Description: Error:}"},
      {400, R"({"error":"bad"})", prefix + "[400] wcloudWvminstancesGetBadRequest  &{Description: Error:bad}"},
      {500, R"({"description":"d"})",
       prefix + "[500] wcloudWvminstancesGetInternalServerError  &{Description:d Error:}"},
  };
  for (const Case& c : cases) {
    Answer("GET", kInstancePath, c.status, c.body);
    auto got = client->WcloudWvminstancesGet(
        NewWcloudWvminstancesGetParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
    ASSERT_FALSE(got.has_value());
    EXPECT_EQ(ErrorText(got.error()), c.text);
  }
  // The loop above compares only text; this part checks that a caller can also get the typed
  // record out of the error and read its fields.
  Answer("GET", kInstancePath, 404, R"({"description":"gone away"})");
  auto got = client->WcloudWvminstancesGet(
      NewWcloudWvminstancesGetParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
  const auto* record = platform::errors::As<WcloudWvminstancesGetNotFound>(got.error());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Payload->Description, "gone away");
}

// A status without a record becomes an APIError, even when it is in the 2xx range: put has a
// record for 202 but not 200, and console for 201 but not 200. Records belong to one operation, so
// a 404 that get knows is unknown to action.
TEST_F(VMInstancesTest, UndocumentedStatusesAreTheUnknownError) {
  struct Case {
    // The operations return different result types; reducing each call to its error lets one table
    // hold them all.
    std::function<error()> call;
    int status;
    const char* method;
    std::string path;
  } cases[] = {
      {[&] {
         return client
             ->WcloudWvminstancesGet(NewWcloudWvminstancesGetParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"),
                                     auth)
             .error();
       },
       401, "GET", kInstancePath},
      {[&] {
         return client
             ->WcloudWvminstancesGet(NewWcloudWvminstancesGetParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"),
                                     auth)
             .error();
       },
       503, "GET", kInstancePath},
      {[&] {
         return client
             ->WcloudWvminstancesActionPost(
                 NewWcloudWvminstancesActionPostParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth)
             .error();
       },
       404, "POST", std::string(kInstancePath) + "/action"},
      {[&] {
         return client
             ->WcloudWvminstancesPut(NewWcloudWvminstancesPutParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"),
                                     auth)
             .error();
       },
       200, "PUT", kInstancePath},
      {[&] {
         return client
             ->WcloudWvminstancesConsolePost(
                 NewWcloudWvminstancesConsolePostParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth)
             .error();
       },
       200, "POST", std::string(kInstancePath) + "/console"},
  };
  for (const Case& c : cases) {
    // The body is not read: even one that does not decode gives the status error.
    Answer(c.method, c.path, c.status, "{broken");
    error err = c.call();
    const auto* api = platform::errors::As<APIError>(err);
    ASSERT_NE(api, nullptr) << c.path << " " << c.status << ": " << ErrorText(err);
    EXPECT_EQ(api->Code(), c.status);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // For a 401 the text must begin with "unknown error (status 401): ".
    EXPECT_EQ(err->Error().rfind("unknown error (status " + std::to_string(c.status) + "): ", 0), 0u) << err->Error();
    // The prefix itself ends in a space, so this holds when nothing follows it; a quoted "{broken"
    // would end in another character.
    EXPECT_EQ(err->Error().back(), ' ');
  }
}

// Covers JSON cut off in the middle, a number where a string is expected, and an HTML page, under
// both success and failure statuses.
TEST_F(VMInstancesTest, ABodyThatDoesNotDecodeIsTheDecodersError) {
  struct Case {
    int status;
    std::string body;
    std::string content_type;
  } cases[] = {
      {200, R"({"wvmInstanceID":"i1","serverName":"we)", "application/json"},
      {404, R"({"description":"cut sh)", "application/json"},
      {200, R"({"serverName":17})", "application/json"},
      {404, "<html><body>Not Found</body></html>", "text/html"},
  };
  for (const Case& c : cases) {
    Answer("GET", kInstancePath, c.status, c.body, c.content_type);
    auto got = client->WcloudWvminstancesGet(
        NewWcloudWvminstancesGetParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
    ASSERT_FALSE(got.has_value()) << c.body;
    // A 404 alone is not enough for the NotFound record: its body must decode too. The error must
    // not be an APIError either, because these statuses do have records.
    EXPECT_EQ(platform::errors::As<WcloudWvminstancesGetNotFound>(got.error()), nullptr) << c.body;
    EXPECT_EQ(platform::errors::As<APIError>(got.error()), nullptr) << c.body;
  }
}

// The status has a record and "{}" is valid JSON, yet the call fails because nothing is registered
// for the media type. The message quotes the whole header value, charset included.
TEST_F(VMInstancesTest, AnUnknownMediaTypeHasNoConsumer) {
  Answer("GET", kInstancePath, 404, "{}", "application/problem+json; charset=utf-8");
  auto got = client->WcloudWvminstancesGet(
      NewWcloudWvminstancesGetParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
  ASSERT_FALSE(got.has_value());
  EXPECT_EQ(ErrorText(got.error()), "no consumer: \"application/problem+json; charset=utf-8\"");
}

// Creation has two success statuses, so it returns three slots in place of the usual
// value-or-error result. In each case below exactly one slot is filled: 200 the first, 201 the
// second, a failure the third.
TEST_F(VMInstancesTest, CreateFillsTheSlotOfItsStatus) {
  const std::string path = "/wcloud/v1/cloud-instances/c1/wvm-instances";
  Answer("POST", path, 200, R"({"serverName":"exists"})");
  auto [ok, created, err] =
      client->WcloudWvminstancesPost(NewWcloudWvminstancesPostParams().WithCloudInstanceID("c1"), auth);
  ASSERT_EQ(err, nullptr) << ErrorText(err);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(created, nullptr);
  EXPECT_EQ(ok->Payload->ServerName, "exists");

  // The same route now answers 201, and the record must move to the second slot with the first
  // left null.
  Answer("POST", path, 201, R"({"serverName":"new"})");
  auto [ok2, created2, err2] =
      client->WcloudWvminstancesPost(NewWcloudWvminstancesPostParams().WithCloudInstanceID("c1"), auth);
  ASSERT_EQ(err2, nullptr) << ErrorText(err2);
  EXPECT_EQ(ok2, nullptr);
  ASSERT_NE(created2, nullptr);
  EXPECT_EQ(created2->Payload->ServerName, "new");

  // On failure both success slots must be null, so a caller has to look at the error before
  // dereferencing either one.
  Answer("POST", path, 409, R"({"description":"name taken","error":"conflict"})");
  auto [ok3, created3, err3] =
      client->WcloudWvminstancesPost(NewWcloudWvminstancesPostParams().WithCloudInstanceID("c1"), auth);
  EXPECT_EQ(ok3, nullptr);
  EXPECT_EQ(created3, nullptr);
  EXPECT_EQ(ErrorText(err3),
            "[POST /wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances][409] wcloudWvminstancesPostConflict  "
            "&{Description:name taken Error:conflict}");
}

// The counterpart to the put row among the undocumented statuses: 202 gives the record, while 200
// gives an error.
TEST_F(VMInstancesTest, ChangeSucceedsOnlyWithAccepted) {
  Answer("PUT", kInstancePath, 202, R"({"serverName":"renamed","statusUrl":"/s/1"})");
  auto got = client->WcloudWvminstancesPut(
      NewWcloudWvminstancesPutParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
  ASSERT_TRUE(got.has_value()) << ErrorText(got.error());
  EXPECT_EQ((*got)->Payload->ServerName, "renamed");
}

// These payloads are raw JSON values and not fixed models, so an empty body reads as JSON null
// instead of a blank model.
TEST_F(VMInstancesTest, FreeValuePayloadsKeepWhatTheServiceSent) {
  Answer("DELETE", kInstancePath, 200, "");
  auto empty = client->WcloudWvminstancesDelete(
      NewWcloudWvminstancesDeleteParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
  ASSERT_TRUE(empty.has_value()) << ErrorText(empty.error());
  EXPECT_TRUE((*empty)->Payload.value.IsNull());

  Answer("POST", std::string(kInstancePath) + "/action", 200, R"({"size":1.50,"ok":true})");
  auto action = client->WcloudWvminstancesActionPost(
      NewWcloudWvminstancesActionPostParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
  ASSERT_TRUE(action.has_value()) << ErrorText(action.error());
  const platform::json::Value* size = (*action)->Payload.value.Find("size");
  ASSERT_NE(size, nullptr);
  // The number keeps the spelling it was sent with; a trip through a double would lose the
  // trailing zero and give 1.5.
  EXPECT_EQ(size->Text(), "1.50");
}

// Deleting an instance that is already gone is reported as an error, not a success. A caller that
// wants to accept this outcome can recognise it by the record's type.
TEST_F(VMInstancesTest, DeleteAnsweredGoneIsTheGoneRecord) {
  Answer("DELETE", kInstancePath, 410, R"({"description":"already deleted","error":"gone"})");
  auto got = client->WcloudWvminstancesDelete(
      NewWcloudWvminstancesDeleteParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
  ASSERT_FALSE(got.has_value());
  const auto* gone = platform::errors::As<WcloudWvminstancesDeleteGone>(got.error());
  ASSERT_NE(gone, nullptr) << ErrorText(got.error());
  EXPECT_EQ(gone->Payload->Error, "gone");
  EXPECT_EQ(got.error()->Error(),
            "[DELETE /wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}][410] "
            "wcloudWvminstancesDeleteGone  &{Description:already deleted Error:gone}");
}

// The payload exists even though the body was empty, but its ConsoleURL does not. Callers
// therefore have to check the field itself before using it.
TEST_F(VMInstancesTest, ConsoleAnsweredCreatedWithAnEmptyBody) {
  Answer("POST", std::string(kInstancePath) + "/console", 201, "");
  auto got = client->WcloudWvminstancesConsolePost(
      NewWcloudWvminstancesConsolePostParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth);
  ASSERT_TRUE(got.has_value()) << ErrorText(got.error());
  ASSERT_TRUE((*got)->Payload.has_value());
  EXPECT_FALSE((*got)->Payload->ConsoleURL.has_value());
}

// The reply is held back for much longer than the timeout of 300 ms, so only the client's own
// deadline can end the call this early.
TEST_F(VMInstancesTest, AShortTimeoutEndsAServerThatDoesNotAnswer) {
  Reply slow = Reply::Json(200, "{}");
  slow.delay = tests::support::kSilentReplyDelay;
  wire.service.Route("GET", kInstancePath, slow);
  // A steady clock is needed because an adjustment of the wall clock during the wait would distort
  // the measured time.
  const auto start = std::chrono::steady_clock::now();
  auto got = client->WcloudWvminstancesGet(
      NewWcloudWvminstancesGetParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1").WithTimeout(
          std::chrono::milliseconds(300)),
      auth);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  ASSERT_FALSE(got.has_value());
  EXPECT_TRUE(platform::errors::IsDeadlineExceeded(got.error())) << ErrorText(got.error());
  // The lower bound proves that the call really waited and did not fail at once; it sits 50 ms
  // under the timeout to leave room for timer tolerance. The upper bound is loose so that a slow
  // machine does not fail the test.
  EXPECT_GE(elapsed, std::chrono::milliseconds(250));
  EXPECT_LT(elapsed, tests::support::kFarAboveAnyDeadline);

  // A timeout given as empty braces must end in the same deadline error and must not be taken as
  // permission to wait without limit.
  auto zero = client->WcloudWvminstancesGet(
      NewWcloudWvminstancesGetParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1").WithTimeout({}), auth);
  ASSERT_FALSE(zero.has_value());
  EXPECT_TRUE(platform::errors::IsDeadlineExceeded(zero.error()));
  wire.service.Stop();
}

}  // namespace
}  // namespace wi::client::w_cloud_w_vm_instances

namespace wi::client::w_cloud_w_vm_instances {
namespace {

using operation::testing::Outcome;
using operation::testing::RunStatusTable;

// Each row holds the method, the concrete path to call, the path template and operation name used
// in error texts, the statuses with their name suffixes, and the call. Name and suffix join into
// the record name, so "wcloudWvminstancesGet" with "NotFound" gives wcloudWvminstancesGetNotFound.
// A status added to an operation's replies needs a pair here as well.
TEST_F(VMInstancesTest, EveryDocumentedStatusIsItsOwnRecord) {
  // The two templates keep their placeholders for the error texts, while list_path and
  // kInstancePath carry real ids for routing.
  const std::string list = "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances";
  const std::string one = list + "/{wvm_instance_id}";
  const std::string list_path = "/wcloud/v1/cloud-instances/c1/wvm-instances";
  // Builds a new action body on each use, so no call depends on what an earlier one did with its
  // copy.
  auto body = [] { return models::WVMInstanceAction{.Action = std::string("start")}; };
  // The lambdas capture the fixture and the locals by reference, so the tables must be run before
  // this test returns.
  const operation::testing::StatusTable tables[] = {
      {"POST",
       std::string(kInstancePath) + "/action",
       one + "/action",
       "wcloudWvminstancesActionPost",
       {{200, "OK"}, {500, "InternalServerError"}},
       [&] {
         // Outcome wraps the differing result types in one type, which lets all operations share a
         // table.
         return Outcome(client->WcloudWvminstancesActionPost(
             NewWcloudWvminstancesActionPostParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1").WithBody(body()),
             auth));
       }},
      {"POST",
       std::string(kInstancePath) + "/console",
       one + "/console",
       "wcloudWvminstancesConsolePost",
       {{201, "Created"}, {500, "InternalServerError"}},
       [&] {
         return Outcome(client->WcloudWvminstancesConsolePost(
             NewWcloudWvminstancesConsolePostParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth));
       }},
      {"DELETE",
       kInstancePath,
       one,
       "wcloudWvminstancesDelete",
       {{200, "OK"}, {400, "BadRequest"}, {410, "Gone"}, {500, "InternalServerError"}},
       [&] {
         // Delete has a record for 410 but none for 404, the reverse of the get row below.
         return Outcome(client->WcloudWvminstancesDelete(
             NewWcloudWvminstancesDeleteParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth));
       }},
      {"GET",
       kInstancePath,
       one,
       "wcloudWvminstancesGet",
       {{200, "OK"}, {400, "BadRequest"}, {404, "NotFound"}, {500, "InternalServerError"}},
       [&] {
         return Outcome(client->WcloudWvminstancesGet(
             NewWcloudWvminstancesGetParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth));
       }},
      {"GET",
       list_path,
       list,
       "wcloudWvminstancesGetall",
       {{200, "OK"}, {400, "BadRequest"}, {500, "InternalServerError"}},
       [&] {
         return Outcome(
             client->WcloudWvminstancesGetall(NewWcloudWvminstancesGetallParams().WithCloudInstanceID("c1"), auth));
       }},
      {"PUT",
       std::string(kInstancePath) + "/password",
       one + "/password",
       "wcloudWvminstancesPasswordPut",
       {{200, "OK"}, {400, "BadRequest"}, {410, "Gone"}, {500, "InternalServerError"}},
       [&] {
         return Outcome(client->WcloudWvminstancesPasswordPut(
             NewWcloudWvminstancesPasswordPutParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1"), auth));
       }},
      {"POST",
       list_path,
       list,
       "wcloudWvminstancesPost",
       {{200, "OK"},
        {201, "Created"},
        {400, "BadRequest"},
        {409, "Conflict"},
        {422, "UnprocessableEntity"},
        {500, "InternalServerError"}},
       [&] {
         // The only row with two success statuses, 200 and 201; Outcome must therefore also accept
         // the three-slot result of creation.
         return Outcome(client->WcloudWvminstancesPost(
             NewWcloudWvminstancesPostParams().WithCloudInstanceID("c1").WithBody(models::WVMInstanceCreate{}), auth));
       }},
      {"PUT",
       kInstancePath,
       one,
       "wcloudWvminstancesPut",
       {{202, "Accepted"}, {400, "BadRequest"}, {422, "UnprocessableEntity"}, {500, "InternalServerError"}},
       [&] {
         // An update with no field set is enough here, since the statuses and records matter and
         // not the request.
         return Outcome(client->WcloudWvminstancesPut(
             NewWcloudWvminstancesPutParams().WithCloudInstanceID("c1").WithWvmInstanceID("i1").WithBody(
                 models::WVMInstanceUpdate{}),
             auth));
       }},
  };
  for (const auto& table : tables) RunStatusTable(wire, table);
}

}  // namespace
}  // namespace wi::client::w_cloud_w_vm_instances

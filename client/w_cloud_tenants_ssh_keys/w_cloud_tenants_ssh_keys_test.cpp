// The SSH-key operations against the local HTTPS test service.

#include <gtest/gtest.h>

#include <functional>

#include "client/operation/testing/client_test.h"
#include "client/operation/testing/status_table.h"
#include "client/operation/testing/wire_service.h"
#include "client/w_cloud_tenants_ssh_keys/w_cloud_tenants_ssh_keys_client.h"
#include "platform/openapi/api_error.h"
#include "platform/openapi/bearer_token.h"

namespace wi::client::w_cloud_tenants_ssh_keys {
namespace {

using operation::testing::Outcome;
using operation::testing::RunStatusTable;
using platform::openapi::APIError;
using platform::openapi::BearerToken;
using tests::support::Reply;

// The helpers below fill in tenant t1 and key k1, so these two paths must change together with
// them.
constexpr const char* kListPath = "/wcloud/v1/tenants/t1/sshkeys";
constexpr const char* kKeyPath = "/wcloud/v1/tenants/t1/sshkeys/k1";

// The wire test expects the &, < and > of this key text unchanged in the JSON body, so an encoder
// that writes them as HTML-style escapes would fail it.
models::SSHKey NewKey() { return models::SSHKey{.Name = "k2", .SSHKey = "ssh-rsa AAAA a&b <c>"}; }

// Holds one helper per operation with fixed parameters, so that the wire, status and decoding
// tests all send the same requests. Answers are set up before a helper is called.
class SSHKeysTest : public operation::testing::ClientTest<Client> {
 protected:
  auto Delete() {
    return client->WcloudTenantsSshkeysDelete(
        NewWcloudTenantsSshkeysDeleteParams().WithTenantID("t1").WithSshkeyName("k1"), auth);
  }
  auto Get() {
    return client->WcloudTenantsSshkeysGet(NewWcloudTenantsSshkeysGetParams().WithTenantID("t1").WithSshkeyName("k1"),
                                           auth);
  }
  auto Getall() {
    return client->WcloudTenantsSshkeysGetall(NewWcloudTenantsSshkeysGetallParams().WithTenantID("t1"), auth);
  }
  auto Post() {
    return client->WcloudTenantsSshkeysPost(NewWcloudTenantsSshkeysPostParams().WithTenantID("t1").WithBody(NewKey()),
                                            auth);
  }
  // The path addresses k1 while the body names k2, so this request is a rename.
  auto Put() {
    return client->WcloudTenantsSshkeysPut(
        NewWcloudTenantsSshkeysPutParams().WithTenantID("t1").WithSshkeyName("k1").WithBody(NewKey()), auth);
  }
};

// Each row gives a label, the call, the method, the expected target, whether Content-Type is
// expected, and the expected body. Delete and the two writes expect the header even with no body;
// the reads do not. An unset tenant id leaves an empty segment, as in /tenants//sshkeys, and an
// unset key name leaves a trailing slash.
TEST_F(SSHKeysTest, EveryOperationsRequestOnTheWire) {
  // Post and put send the same model, so one text serves both rows. The final newline is part of
  // the body.
  const std::string body = "{\"name\":\"k2\",\"sshKey\":\"ssh-rsa AAAA a&b <c>\"}\n";
  ExpectWireForms({
      {"getall", [&] { Getall(); }, "GET", kListPath, false, ""},
      {"getall empty tenant", [&] { client->WcloudTenantsSshkeysGetall(std::nullopt, auth); }, "GET",
       "/wcloud/v1/tenants//sshkeys", false, ""},
      {"get", [&] { Get(); }, "GET", kKeyPath, false, ""},
      {"get name with blank and slash",
       [&] {
         // The blank becomes %20 and the slash %2F, so the name "my key/2" stays one path segment.
         client->WcloudTenantsSshkeysGet(
             NewWcloudTenantsSshkeysGetParams().WithTenantID("t1").WithSshkeyName("my key/2"), auth);
       },
       "GET", "/wcloud/v1/tenants/t1/sshkeys/my%20key%2F2", false, ""},
      {"get empty name",
       [&] { client->WcloudTenantsSshkeysGet(NewWcloudTenantsSshkeysGetParams().WithTenantID("t1"), auth); }, "GET",
       "/wcloud/v1/tenants/t1/sshkeys/", false, ""},
      {"post", [&] { Post(); }, "POST", kListPath, true, body},
      {"post without body",
       [&] { client->WcloudTenantsSshkeysPost(NewWcloudTenantsSshkeysPostParams().WithTenantID("t1"), auth); }, "POST",
       kListPath, true, ""},
      {"put", [&] { Put(); }, "PUT", kKeyPath, true, body},
      {"put without body",
       [&] {
         client->WcloudTenantsSshkeysPut(NewWcloudTenantsSshkeysPutParams().WithTenantID("t1").WithSshkeyName("k1"),
                                         auth);
       },
       "PUT", kKeyPath, true, ""},
      {"delete", [&] { Delete(); }, "DELETE", kKeyPath, true, ""},
  });
}

// Serves every documented status to each of the five operations and leaves the comparison with the
// expected records to the shared runner.
TEST_F(SSHKeysTest, EveryDocumentedStatusIsItsOwnRecord) {
  // These are the templates with their placeholders, as opposed to the filled-in paths that the
  // service answers on.
  const std::string all = "/wcloud/v1/tenants/{tenant_id}/sshkeys";
  const std::string one = all + "/{sshkey_name}";
  // Reading one key and listing them document the same statuses, so they share this list; it must
  // be split if either one changes.
  const std::vector<std::pair<int, const char*>> reads = {
      {200, "OK"}, {400, "BadRequest"}, {404, "NotFound"}, {500, "InternalServerError"}};
  // The lists differ on purpose between operations: delete has 410 where the reads have 404, put
  // has neither, and only post has 201 and 409.
  const operation::testing::StatusTable tables[] = {
      {"DELETE",
       kKeyPath,
       one,
       "wcloudTenantsSshkeysDelete",
       {{200, "OK"}, {400, "BadRequest"}, {410, "Gone"}, {500, "InternalServerError"}},
       [&] { return Outcome(Delete()); }},
      {"GET", kKeyPath, one, "wcloudTenantsSshkeysGet", reads, [&] { return Outcome(Get()); }},
      {"GET", kListPath, all, "wcloudTenantsSshkeysGetall", reads, [&] { return Outcome(Getall()); }},
      {"POST",
       kListPath,
       all,
       "wcloudTenantsSshkeysPost",
       {{200, "OK"},
        {201, "Created"},
        {400, "BadRequest"},
        {409, "Conflict"},
        {422, "UnprocessableEntity"},
        {500, "InternalServerError"}},
       [&] { return Outcome(Post()); }},
      {"PUT",
       kKeyPath,
       one,
       "wcloudTenantsSshkeysPut",
       {{200, "OK"}, {400, "BadRequest"}, {422, "UnprocessableEntity"}, {500, "InternalServerError"}},
       [&] { return Outcome(Put()); }},
  };
  for (const auto& table : tables) RunStatusTable(wire, table);
}

// Several of these statuses are documented for another operation, such as 404 for get, 409 for
// post and 410 for delete. They are still unknown here, which shows that records are matched per
// operation.
TEST_F(SSHKeysTest, UndocumentedStatusesAreTheUnknownError) {
  struct Case {
    const char* method;
    std::string path;
    int status;
    // Post returns three parts, so its error is taken by index; the other operations return a
    // Result whose error() is read directly.
    std::function<error()> call;
  } cases[] = {
      {"DELETE", kKeyPath, 404, [&] { return Delete().error(); }},
      {"PUT", kKeyPath, 404, [&] { return Put().error(); }},
      {"PUT", kKeyPath, 409, [&] { return Put().error(); }},
      {"GET", kKeyPath, 401, [&] { return Get().error(); }},
      {"GET", kListPath, 403, [&] { return Getall().error(); }},
      {"POST", kListPath, 410, [&] { return std::get<2>(Post()); }},
  };
  for (const Case& c : cases) {
    // The body is not read: even one that does not decode gives the status error.
    Answer(c.method, c.path, c.status, "{broken");
    error err = c.call();
    const auto* api = platform::errors::As<APIError>(err);
    ASSERT_NE(api, nullptr) << c.method << " " << c.status << ": " << ErrorText(err);
    EXPECT_EQ(api->Code(), c.status);
    // A search backwards from position 0 can match only at the start, so a result of 0 means the
    // message begins with this prefix, for example "unknown error (status 404): ".
    EXPECT_EQ(err->Error().rfind("unknown error (status " + std::to_string(c.status) + "): ", 0), 0u) << err->Error();
  }
}

// The request is the same both times, so the served status alone decides which slot is filled
// while the other stays null.
TEST_F(SSHKeysTest, CreateFillsTheSlotOfItsStatus) {
  Answer("POST", kListPath, 201, R"({"name":"k2","sshKey":"ssh-rsa B"})");
  auto [ok, created, err] = Post();
  ASSERT_EQ(err, nullptr) << ErrorText(err);
  EXPECT_EQ(ok, nullptr);
  ASSERT_NE(created, nullptr);
  // The payload comes from the reply: Post sent a different key text.
  EXPECT_EQ(created->Payload->SSHKey, "ssh-rsa B");

  // This reply has no sshKey, and the call still succeeds.
  Answer("POST", kListPath, 200, R"({"name":"k2"})");
  auto [ok2, created2, err2] = Post();
  ASSERT_EQ(err2, nullptr) << ErrorText(err2);
  ASSERT_NE(ok2, nullptr);
  EXPECT_EQ(created2, nullptr);
  EXPECT_EQ(ok2->Payload->Name, "k2");
}

// A success status with an empty body is not a decoding error: the payload exists and its fields
// are unset.
TEST_F(SSHKeysTest, EmptyBodiesReadAsEmptyModels) {
  Answer("GET", kKeyPath, 200, "");
  auto key = Get();
  ASSERT_TRUE(key.has_value()) << ErrorText(key.error());
  EXPECT_FALSE((*key)->Payload->Name.has_value());
  EXPECT_FALSE((*key)->Payload->SSHKey.has_value());
  EXPECT_FALSE((*key)->Payload->CreationDate.has_value());

  Answer("DELETE", kKeyPath, 200, "");
  auto deleted = Delete();
  ASSERT_TRUE(deleted.has_value()) << ErrorText(deleted.error());
  // The delete payload is held by value rather than behind a pointer, and an empty body reads as a
  // null value.
  EXPECT_TRUE((*deleted)->Payload.value.IsNull());

  // In contrast to an undocumented status, a documented failure has its body decoded, so the
  // description reaches the payload of the record.
  Answer("GET", kListPath, 404, R"({"description":"no tenant","error":"nf"})");
  auto missing = Getall();
  ASSERT_FALSE(missing.has_value());
  const auto* not_found = platform::errors::As<WcloudTenantsSshkeysGetallNotFound>(missing.error());
  ASSERT_NE(not_found, nullptr) << ErrorText(missing.error());
  EXPECT_EQ(not_found->Payload->Description, "no tenant");
}

}  // namespace
}  // namespace wi::client::w_cloud_tenants_ssh_keys

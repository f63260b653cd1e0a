// The SSH-key commands end to end: the built plug-in against the local HTTPS
// test service through the proxy, with the exact requests and output.

#include <gtest/gtest.h>

#include "tests/e2e/plugin_harness.h"

namespace wi::tests::e2e {
namespace {

using support::Reply;
using support::RunResult;

// The list and the create use this path as it is; the detail, update and delete append "/" and the
// key name. Its tenant segment comes from WCLOUD_TENANT in the harness environment, as the
// empty-tenant test at the end shows.
const std::string kKeys = "/wcloud/v1/tenants/tenant-1/sshkeys";
// Tail of the progress line, put after texts such as "Listing keys". Runs with --json print no
// such line, so their expected output leaves it out.
const std::string kProgress = " under account Demo Account as user user@example.com...\n";
const char kKeyText[] = "ssh-rsa AAAAB3Nz a&b <c>";
// The date has no fraction here, while the --json output shows it with milliseconds.
const char kKey[] = R"({"name":"work","sshKey":"ssh-rsa AAAAB3Nz a&b <c>","creationDate":"2026-01-02T03:04:05Z"})";
const std::string kKeyJSON =
    "{\n"
    "    \"creationDate\": \"2026-01-02T03:04:05.000Z\",\n"
    "    \"name\": \"work\",\n"
    "    \"sshKey\": \"ssh-rsa AAAAB3Nz a\\u0026b \\u003cc\\u003e\"\n"
    "}";
// A column is padded to its widest cell plus three blanks, except the last, whose cells just get
// three blanks: "Key" is not widened to the key text below it.
const std::string kKeyTable = "Name   Key   \nwork   ssh-rsa AAAAB3Nz a&b <c>   \n";

// GoogleTest builds a new fixture object for each test, so routes, environment changes and the
// request log never carry over from one test to the next.
class KeysTest : public testing::Test {
 protected:
  void SetUp() override { harness_.RouteTenant(); }

  // Method and target of every request the service saw, in order.
  std::vector<std::string> Wire() {
    // The log keeps growing over the runs of one test, so a check after two runs must expect the
    // requests of both.
    std::vector<std::string> lines;
    for (const auto& request : harness_.Service().Requests()) lines.push_back(request.method + " " + request.target);
    return lines;
  }
  void ExpectEveryRequestAuthorized() {
    for (const auto& request : harness_.Service().Requests()) {
      EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + kToken) << request.target;
      EXPECT_EQ(request.Header("Accept"), "application/json") << request.target;
    }
  }

  PluginHarness harness_;
};

TEST_F(KeysTest, ListIsOneRequestWithTheTenantInThePath) {
  // One full key, one without its text and one null entry: a missing field and a null key both
  // become "-" cells.
  harness_.Service().Route(
      "GET", kKeys,
      Reply::Json(200, R"({"sshKeys":[{"name":"work","sshKey":"ssh-rsa AAAAB3Nz a&b <c>"},{"name":"old"},null]})"));
  // The list tolerates a surplus argument, while key-delete fails when it gets two names.
  const RunResult r = harness_.Run({"keys", "ignored"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Listing keys" + kProgress +
                       "Name   Key   \n"
                       "work   ssh-rsa AAAAB3Nz a&b <c>   \n"
                       "old    -   \n"
                       "-      -   \n");
  EXPECT_EQ(r.err, "");
  // Comparing the whole log also proves that no tenant read goes before the list, unlike the
  // network commands.
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET " + kKeys}));
  ExpectEveryRequestAuthorized();
}

TEST_F(KeysTest, ListAsJsonIsTheReplysListWithItsNulls) {
  harness_.Service().Route(
      "GET", kKeys, Reply::Json(200, R"({"sshKeys":[null,{"name":"work","sshKey":"ssh-rsa AAAAB3Nz a&b <c>"}]})"));
  // The output is the bare array, without the sshKeys member around it, and the null entry keeps
  // its place.
  const RunResult r = harness_.Run({"keys", "--json"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out,
            "[\n"
            "    null,\n"
            "    {\n"
            "        \"name\": \"work\",\n"
            "        \"sshKey\": \"ssh-rsa AAAAB3Nz a\\u0026b \\u003cc\\u003e\"\n"
            "    }\n"
            "]");

  // Routing the same method and path again replaces the earlier reply, so the following runs see
  // the new one.
  harness_.Service().Route("GET", kKeys, Reply::Json(200, R"({"sshKeys":[]})"));
  EXPECT_EQ(harness_.Run({"keys", "--json"}).out, "[]");
  EXPECT_EQ(harness_.Run({"keys"}).out, "Listing keys" + kProgress + "Name   Key   \n");
  // A reply without the sshKeys member gives null, which --json keeps apart from the "[]" of an
  // empty list.
  harness_.Service().Route("GET", kKeys, Reply::Json(200, "{}"));
  EXPECT_EQ(harness_.Run({"keys", "--json"}).out, "null");
}

TEST_F(KeysTest, DetailIsATableOfOneRow) {
  harness_.Service().Route("GET", kKeys + "/work", Reply::Json(200, kKey));
  const RunResult r = harness_.Run({"key", "work"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Getting key work" + kProgress + kKeyTable);
  EXPECT_EQ(harness_.Run({"key", "work", "--json"}).out, kKeyJSON);
  // One read for the table run and one for the --json run.
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET " + kKeys + "/work", "GET " + kKeys + "/work"}));
}

TEST_F(KeysTest, AKeyNameWithBlanksOrSlashesStaysOnePathSegment) {
  // std::pair deduces const char* for the literals whatever their lengths, so both elements have
  // one type and can share the braced list.
  for (const auto& [name, segment] : {std::pair{"my key", "my%20key"}, std::pair{"a/b", "a%2Fb"}}) {
    // The empty body shows that a delete succeeds on its status without any JSON to parse.
    harness_.Service().Route("DELETE", kKeys + "/" + segment, Reply::Json(200, ""));
    const RunResult r = harness_.Run({"key-delete", name});
    EXPECT_EQ(r.exit_code, 0) << name << r.out;
    // The target is compared in its encoded form: a bare "/" in "a/b" would split the name into
    // two segments and address another resource.
    EXPECT_EQ(harness_.Service().Requests().back().target, kKeys + "/" + segment);
    // Messages show the name as typed; the encoding is confined to the path.
    EXPECT_EQ(r.out, "Deleting key " + std::string(name) + kProgress + "OK\nKey " + name + " is deleted.\n");
  }
}

TEST_F(KeysTest, CreateSendsTheKeyUnescapedAndTellsExistingFromCreated) {
  // The reply's status alone picks the line, since both cases answer with the same body: 200 means
  // the key was there before, 201 that it is new. Both exit with 0.
  const struct {
    int status;
    std::string line;
  } cases[] = {{200, "Key work already exists.\n"}, {201, "Key work created.\n"}};
  for (const auto& c : cases) {
    harness_.Service().Route("POST", kKeys, Reply::Json(c.status, kKey));
    const RunResult r = harness_.Run({"key-create", "work", "--key", kKeyText});
    EXPECT_EQ(r.exit_code, 0) << c.status;
    EXPECT_EQ(r.out, "Creating key work" + kProgress + c.line + kKeyTable);
    // Taken before the --json run below, which adds another request to the log.
    const auto request = harness_.Service().Requests().back();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, kKeys);
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    // The body carries "&", "<" and ">" as they are, though --json output escapes them, and it
    // ends with a newline that is part of what is sent.
    EXPECT_EQ(request.body, "{\"name\":\"work\",\"sshKey\":\"ssh-rsa AAAAB3Nz a&b <c>\"}\n");

    // With --json the created or exists line is dropped too, so both statuses print the same text.
    EXPECT_EQ(harness_.Run({"key-create", "work", "--key", kKeyText, "--json"}).out, kKeyJSON) << c.status;
  }
  // The create must not read the tenant itself, whose path is kKeys without its last segment.
  for (const auto& request : harness_.Service().Requests()) EXPECT_NE(request.path, "/wcloud/v1/tenants/tenant-1");
}

TEST_F(KeysTest, UpdateNamesBothNames) {
  harness_.Service().Route("PUT", kKeys + "/work", Reply::Json(200, R"({"name":"home","sshKey":"ssh-rsa C <d>"})"));
  const RunResult r = harness_.Run({"key-update", "work", "--new-name", "home", "--new-key", "ssh-rsa C <d>"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Updating key work" + kProgress +
                       "Key work updated as home.\n"
                       "Name   Key   \n"
                       "home   ssh-rsa C <d>   \n");
  // The old name addresses the key in the path; the new one travels in the body.
  EXPECT_EQ(Wire(), (std::vector<std::string>{"PUT " + kKeys + "/work"}));
  EXPECT_EQ(harness_.Service().Requests().back().body, "{\"name\":\"home\",\"sshKey\":\"ssh-rsa C <d>\"}\n");
}

TEST_F(KeysTest, FailureBlocksOnlyWhereTheCommandHasOne) {
  // How a documented error's reply is printed after its operation name: two blanks, the
  // description and error members, then an empty line.
  const std::string payload = "  &{Description:no tenant Error:nf}\n\n";
  harness_.Service().Route("GET", kKeys, Reply::Json(404, R"({"description":"no tenant","error":"nf"})"));
  const RunResult list = harness_.Run({"keys"});
  EXPECT_EQ(list.exit_code, 1);
  // The command's own block goes to stderr, while the service's error goes to stdout after the
  // progress line.
  EXPECT_EQ(list.err, "FAILED\nFailed to list SSH keys.\n\n");
  EXPECT_EQ(list.out,
            "Listing keys" + kProgress +
                "FAILED\n[GET /wcloud/v1/tenants/{tenant_id}/sshkeys][404] wcloudTenantsSshkeysGetallNotFound" +
                payload);

  harness_.Service().Route("GET", kKeys + "/work", Reply::Json(404, R"({"description":"no tenant","error":"nf"})"));
  // --json removes the progress line but leaves the failure as plain text, not JSON.
  const RunResult get = harness_.Run({"key", "work", "--json"});
  EXPECT_EQ(get.exit_code, 1);
  EXPECT_EQ(get.err, "FAILED\nFailed to get SSH key.\n\n");
  EXPECT_EQ(get.out,
            "FAILED\n[GET /wcloud/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}][404] "
            "wcloudTenantsSshkeysGetNotFound" +
                payload);

  harness_.Service().Route("POST", kKeys, Reply::Json(500, R"({"description":"no tenant","error":"nf"})"));
  const RunResult create = harness_.Run({"key-create", "work", "--key", "k"});
  EXPECT_EQ(create.exit_code, 1);
  EXPECT_EQ(create.err, "FAILED\nFailed to create SSH key.\n\n");

  // An undocumented status: no block of the command's own for the update and the delete.
  harness_.Service().Route("PUT", kKeys + "/work", Reply::Json(409, "{}"));
  const RunResult update = harness_.Run({"key-update", "work", "--new-name", "n", "--new-key", "k"});
  EXPECT_EQ(update.exit_code, 1);
  EXPECT_EQ(update.err, "");
  // rfind with position 0 matches at the start or not at all, so this is a prefix test; what
  // follows the status is left open.
  EXPECT_EQ(update.out.rfind("Updating key work" + kProgress + "FAILED\nunknown error (status 409): ", 0), 0u)
      << update.out;
  // Unlike the 409 above, a 410 is known to the delete, so its operation name is printed. The
  // reply has no description, which leaves that field blank.
  harness_.Service().Route("DELETE", kKeys + "/work", Reply::Json(410, R"({"error":"gone"})"));
  const RunResult gone = harness_.Run({"key-delete", "work"});
  EXPECT_EQ(gone.exit_code, 1);
  EXPECT_EQ(gone.err, "");
  EXPECT_EQ(gone.out, "Deleting key work" + kProgress +
                          "FAILED\n[DELETE /wcloud/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}][410] "
                          "wcloudTenantsSshkeysDeleteGone  &{Description: Error:gone}\n\n");
}

TEST_F(KeysTest, ArgumentAndFlagChecksFailBeforeAnyRequest) {
  // Wrong argument counts come with the flags in place, and missing flags with a right count, so
  // that one check fails per case. Messages are matched exactly, including which of them end in a
  // full stop.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"key"}, "Key name is required"},
      {{"key-create", "--key", "k"}, "Key name is required"},
      {{"key-create", "work"}, "Key is required."},
      {{"key-delete"}, "Key name is required. See the help text for details."},
      {{"key-delete", "a", "b"}, "Key name is required. See the help text for details."},
      {{"key-update", "a", "b", "--new-name", "n", "--new-key", "k"}, "Key name is required"},
      {{"key-update", "work", "--new-key", "k"}, "New key name is required"},
      {{"key-update", "work", "--new-name", "n"}, "New key value is required"},
  };
  for (const auto& c : cases) {
    const RunResult r = harness_.Run(c.args);
    EXPECT_EQ(r.exit_code, 1) << c.args[0];
    EXPECT_EQ(r.out, std::string("FAILED\n") + c.message + "\n\n") << c.args[0];
  }
  // Checked once after the loop, as the log covers all the runs above.
  EXPECT_TRUE(harness_.Service().Requests().empty());
}

TEST_F(KeysTest, AnEmptyTenantIsSentAsItIs) {
  // Without the variable the tenant segment is empty, which leaves two slashes in a row in the
  // path. The command neither refuses this nor merges the slashes.
  harness_.Env().erase("WCLOUD_TENANT");
  harness_.Service().Route("GET", "/wcloud/v1/tenants//sshkeys", Reply::Json(200, R"({"sshKeys":[]})"));
  const RunResult r = harness_.Run({"keys", "--json"});
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET /wcloud/v1/tenants//sshkeys"}));
}

}  // namespace
}  // namespace wi::tests::e2e

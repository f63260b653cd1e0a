/*
 * Checks the key commands from the command line to the wire and back. A test sets a route with a
 * canned reply, parses a command line, runs a method and compares the printed text, the error text
 * or the requests with the expected strings. The service, the context and one captured UI come
 * from the fixture. A test that runs several commands gives the later ones a UI of their own, so
 * that each output is compared by itself.
 */
#include "plugin/commands/compute/keys.h"

#include <gtest/gtest.h>

#include "platform/cli/exit_error.h"
#include "plugin/metadata/testing/parse_for.h"
#include "plugin/utils/testing/service_fixture.h"

namespace wi::plugin::commands::compute {
namespace {

using metadata::testing::ParseFor;
using platform::cli::ParsedCommandLine;
using tests::support::Reply;

constexpr const char* kKeys = "/wcloud/v1/tenants/tenant-1/sshkeys";
// Appends without escaping, so callers give the path as it goes over the wire.
std::string At(const std::string& rest) { return std::string(kKeys) + rest; }

constexpr const char* kKey = R"({"name":"k1","sshKey":"ssh-rsa AAAA a&b <c>","creationDate":"2024-03-01T12:30:05Z"})";

class KeysTest : public utils::testing::ServiceFixture {
 protected:
  error Run(error (Keys::*method)(const ParsedCommandLine&), const ParsedCommandLine& command_line) {
    Keys keys = NewKeys(ui.ui(), context);
    return (keys.*method)(command_line);
  }
  static void ExpectFailed(const error& err) {
    auto* exit = platform::errors::As<platform::cli::ExitError>(err);
    // ASSERT_NE leaves only this helper, not the calling test; it keeps the next line from reading
    // through a null pointer.
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->ExitCode(), 1);
  }
};

// The four entries cover a whole key, one without text, a null and one without a name. The extra
// argument shows that List ignores what it is given.
TEST_F(KeysTest, ListIsOneRequestOnTheTenantWithARowPerKey) {
  service.Route("GET", kKeys, Reply::Json(200, R"({"sshKeys":[
      {"name":"k1","sshKey":"ssh-rsa AAAA a&b <c>"},{"name":"no-text"},null,{"sshKey":"ssh-rsa B"}]})"));
  EXPECT_EQ(Run(&Keys::List, ParseFor("keys", {"ignored"})), nullptr);
  // The first column is as wide as its longest cell plus three spaces: no-text has 7 characters,
  // so Key starts after 10.
  EXPECT_EQ(ui.Out(),
            "Listing keys under account Acme Corp as user user@example.com...\n"
            "Name      Key   \n"
            "k1        ssh-rsa AAAA a&b <c>   \n"
            "no-text   -   \n"
            "-         -   \n"
            "-         ssh-rsa B   \n");
  EXPECT_EQ(ui.Err(), "");
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET " + std::string(kKeys)}));
  EXPECT_EQ(service.Requests()[0].Header("Authorization"), std::string("Bearer ") + utils::testing::kToken);
}

TEST_F(KeysTest, ListJSONWritesTheReplysListAsReceived) {
  // An empty list, a missing list and a null among the entries must stay distinct in the output.
  // The progress line is absent, and the date gains milliseconds: 12:30:05Z becomes 12:30:05.000Z.
  const struct {
    const char* reply;
    const char* out;
  } cases[] = {
      {R"({"sshKeys":[]})", "[]"},
      {R"({})", "null"},
      {R"({"sshKeys":[null,{"name":"a&b","sshKey":"<k>","creationDate":"2024-03-01T12:30:05Z"}]})",
       "[\n    null,\n    {\n        \"creationDate\": \"2024-03-01T12:30:05.000Z\",\n        \"name\": "
       "\"a\\u0026b\",\n"
       "        \"sshKey\": \"\\u003ck\\u003e\"\n    }\n]"},
  };
  for (const auto& c : cases) {
    service.Route("GET", kKeys, Reply::Json(200, c.reply));
    utils::testing::CapturedUI own_ui;
    Keys keys = NewKeys(own_ui.ui(), context);
    EXPECT_EQ(keys.List(ParseFor("keys", {"--json"})), nullptr);
    EXPECT_EQ(own_ui.Out(), c.out) << c.reply;
  }
}

TEST_F(KeysTest, EmptyListShowsOnlyTheHeaderRow) {
  service.Route("GET", kKeys, Reply::Json(200, R"({"sshKeys":[]})"));
  EXPECT_EQ(Run(&Keys::List, ParseFor("keys", {})), nullptr);
  EXPECT_EQ(ui.Out(), "Listing keys under account Acme Corp as user user@example.com...\nName   Key   \n");
}

TEST_F(KeysTest, FailureBlocksOfListGetAndCreate) {
  using Method = error (Keys::*)(const ParsedCommandLine&);
  // One row per command; block is what goes to the error stream, progress the start of the first
  // output line, text the failure detail after FAILED.
  const struct {
    Method method;
    const char* name;
    std::vector<std::string> args;
    const char* http_method;
    // A std::string because At returns a temporary, whose characters a plain pointer would
    // outlive.
    std::string path;
    const char* block;
    const char* progress;
    std::string text;
  } cases[] = {
      {&Keys::List,
       "keys",
       {},
       "GET",
       kKeys,
       "Failed to list SSH keys.",
       "Listing keys",
       "[GET /wcloud/v1/tenants/{tenant_id}/sshkeys][404] wcloudTenantsSshkeysGetallNotFound  &{Description:d "
       "Error:e}"},
      {&Keys::Get,
       "key",
       {"k1"},
       "GET",
       At("/k1"),
       "Failed to get SSH key.",
       "Getting key k1",
       "[GET /wcloud/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}][404] wcloudTenantsSshkeysGetNotFound  "
       "&{Description:d Error:e}"},
      {&Keys::Create,
       "key-create",
       {"k1", "--key", "ssh-rsa A"},
       "POST",
       kKeys,
       "Failed to create SSH key.",
       "Creating key k1",
       "[POST /wcloud/v1/tenants/{tenant_id}/sshkeys][409] wcloudTenantsSshkeysPostConflict  &{Description:d Error:e}"},
  };
  for (const auto& c : cases) {
    // The status follows the method, 409 for the POST and 404 for the GETs, and has to agree with
    // the code inside the case's text.
    service.Route(c.http_method, c.path,
                  Reply::Json(std::string(c.http_method) == "POST" ? 409 : 404, R"({"description":"d","error":"e"})"));
    utils::testing::CapturedUI own_ui;
    Keys keys = NewKeys(own_ui.ui(), context);
    ExpectFailed((keys.*c.method)(ParseFor(c.name, c.args)));
    // FAILED is printed on both streams: with the command's own sentence on this one, with the
    // service's answer on the other.
    EXPECT_EQ(own_ui.Err(), std::string("FAILED\n") + c.block + "\n\n") << c.name;
    EXPECT_EQ(own_ui.Out(), std::string(c.progress) + " under account Acme Corp as user user@example.com...\nFAILED\n" +
                                c.text + "\n\n")
        << c.name;
  }
}

TEST_F(KeysTest, DeleteAndUpdateFailuresHaveNoBlockOfTheirOwn) {
  // An empty JSON object gives no error text, so the message falls back to the status. Only the
  // start of the output is compared.
  service.Route("DELETE", At("/k1"), Reply::Json(404, "{}"));
  ExpectFailed(Run(&Keys::Delete, ParseFor("key-delete", {"k1"})));
  EXPECT_EQ(ui.Err(), "");
  EXPECT_TRUE(
      ui.Out().starts_with("Deleting key k1 under account Acme Corp as user user@example.com...\nFAILED\n"
                           "unknown error (status 404)"))
      << ui.Out();

  // The reply has an error but no description, which leaves the gap after "Description:" in the
  // expected text.
  service.Route("PUT", At("/k1"), Reply::Json(422, R"({"error":"bad key"})"));
  utils::testing::CapturedUI own_ui;
  Keys keys = NewKeys(own_ui.ui(), context);
  ExpectFailed(keys.Set(ParseFor("key-update", {"k1", "--new-name", "k2", "--new-key", "ssh-rsa B"})));
  EXPECT_EQ(own_ui.Err(), "");
  EXPECT_EQ(
      own_ui.Out(),
      "Updating key k1 under account Acme Corp as user user@example.com...\nFAILED\n"
      "[PUT /wcloud/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}][422] wcloudTenantsSshkeysPutUnprocessableEntity  "
      "&{Description: Error:bad key}\n\n");
}

TEST_F(KeysTest, GetShowsATableOfOneRow) {
  service.Route("GET", At("/k1"), Reply::Json(200, kKey));
  EXPECT_EQ(Run(&Keys::Get, ParseFor("key", {"k1"})), nullptr);
  EXPECT_EQ(ui.Out(),
            "Getting key k1 under account Acme Corp as user user@example.com...\n"
            "Name   Key   \n"
            "k1     ssh-rsa AAAA a&b <c>   \n");
  // Checked before the JSON run below, which sends a second request.
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET " + At("/k1")}));

  utils::testing::CapturedUI json_ui;
  Keys keys = NewKeys(json_ui.ui(), context);
  EXPECT_EQ(keys.Get(ParseFor("key", {"k1", "--json"})), nullptr);
  EXPECT_EQ(json_ui.Out(),
            "{\n    \"creationDate\": \"2024-03-01T12:30:05.000Z\",\n    \"name\": \"k1\",\n"
            "    \"sshKey\": \"ssh-rsa AAAA a\\u0026b \\u003cc\\u003e\"\n}");
}

// The space becomes %20 and the slash %2F. A bare slash would split the name into two segments and
// ask for another path.
TEST_F(KeysTest, KeyNameStaysOnePathSegment) {
  service.Route("GET", At("/my%20key%2F2"), Reply::Json(200, kKey));
  EXPECT_EQ(Run(&Keys::Get, ParseFor("key", {"my key/2", "--json"})), nullptr);
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET " + At("/my%20key%2F2")}));
}

TEST_F(KeysTest, CreateSendsNameAndKeyUnescapedAndTellsExistingFromCreated) {
  const struct {
    int status;
    const char* line;
  } cases[] = {{200, "Key k1 already exists.\n"}, {201, "Key k1 created.\n"}};
  for (const auto& c : cases) {
    // Drops the requests of the pass before, so the count of one below holds for each status.
    service.Reset();
    service.Route("POST", kKeys, Reply::Json(c.status, kKey));
    utils::testing::CapturedUI own_ui;
    Keys keys = NewKeys(own_ui.ui(), context);
    EXPECT_EQ(keys.Create(ParseFor("key-create", {"k1", "--key", "ssh-rsa AAAA a&b <c>"})), nullptr);
    EXPECT_EQ(own_ui.Out(), std::string("Creating key k1 under account Acme Corp as user user@example.com...\n") +
                                c.line + "Name   Key   \nk1     ssh-rsa AAAA a&b <c>   \n")
        << c.status;
    ASSERT_EQ(service.Requests().size(), 1u);
    EXPECT_EQ(service.Requests()[0].target, kKeys);
    // The body holds only the name and the key text, with &, < and > as typed, and ends in a line
    // break.
    EXPECT_EQ(service.Requests()[0].body, "{\"name\":\"k1\",\"sshKey\":\"ssh-rsa AAAA a&b <c>\"}\n");

    utils::testing::CapturedUI json_ui;
    Keys json_keys = NewKeys(json_ui.ui(), context);
    // JSON output has no line telling existing from created, so both statuses expect the same
    // text. The key shown is the reply's, not the x that was sent.
    EXPECT_EQ(json_keys.Create(ParseFor("key-create", {"k1", "--key", "x", "--json"})), nullptr);
    EXPECT_EQ(json_ui.Out(),
              "{\n    \"creationDate\": \"2024-03-01T12:30:05.000Z\",\n    \"name\": \"k1\",\n"
              "    \"sshKey\": \"ssh-rsa AAAA a\\u0026b \\u003cc\\u003e\"\n}")
        << c.status;
  }
}

TEST_F(KeysTest, UpdateAddressesThePresentNameAndSendsTheNewOnes) {
  service.Route("PUT", At("/k1"), Reply::Json(200, R"({"name":"k2","sshKey":"ssh-rsa B"})"));
  // The flags come in the reverse of the order in which Set checks them, which makes no difference
  // to the request.
  EXPECT_EQ(Run(&Keys::Set, ParseFor("key-update", {"k1", "--new-key", "ssh-rsa B", "--new-name", "k2"})), nullptr);
  EXPECT_EQ(ui.Out(),
            "Updating key k1 under account Acme Corp as user user@example.com...\n"
            "Key k1 updated as k2.\n"
            "Name   Key   \n"
            "k2     ssh-rsa B   \n");
  ASSERT_EQ(service.Requests().size(), 1u);
  EXPECT_EQ(service.Requests()[0].method, "PUT");
  EXPECT_EQ(service.Requests()[0].target, At("/k1"));
  EXPECT_EQ(service.Requests()[0].body, "{\"name\":\"k2\",\"sshKey\":\"ssh-rsa B\"}\n");

  utils::testing::CapturedUI json_ui;
  Keys keys = NewKeys(json_ui.ui(), context);
  EXPECT_EQ(keys.Set(ParseFor("key-update", {"k1", "--new-key", "ssh-rsa B", "--new-name", "k2", "--json"})), nullptr);
  // A reply without a creation date gives JSON without that field, not a null.
  EXPECT_EQ(json_ui.Out(), "{\n    \"name\": \"k2\",\n    \"sshKey\": \"ssh-rsa B\"\n}");
}

TEST_F(KeysTest, DeleteSaysOKAndTheResultLine) {
  service.Route("DELETE", At("/k1"), Reply::Json(200, ""));
  EXPECT_EQ(Run(&Keys::Delete, ParseFor("key-delete", {"k1"})), nullptr);
  EXPECT_EQ(ui.Out(),
            "Deleting key k1 under account Acme Corp as user user@example.com...\n"
            "OK\n"
            "Key k1 is deleted.\n");
  EXPECT_EQ(Wire(), (std::vector<std::string>{"DELETE " + At("/k1")}));
}

// The argument rule comes first, then the flag checks in their order; all
// fail before the progress line and any request.
TEST_F(KeysTest, ArgumentAndFlagChecksFailBeforeAnyRequest) {
  using Method = error (Keys::*)(const ParsedCommandLine&);
  // Flags alone leave the name missing, two names are refused as well, and key-update k1 lacks
  // both flags but reports just the new name, which is checked first. With --json the failure text
  // is the same.
  const struct {
    Method method;
    const char* name;
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {&Keys::Get, "key", {}, "Key name is required"},
      {&Keys::Get, "key", {"a", "b", "--json"}, "Key name is required"},
      {&Keys::Create, "key-create", {"--key", "ssh-rsa A"}, "Key name is required"},
      {&Keys::Create, "key-create", {}, "Key name is required"},
      {&Keys::Create, "key-create", {"k1"}, "Key is required."},
      {&Keys::Create, "key-create", {"k1", "--key", "", "--json"}, "Key is required."},
      {&Keys::Delete, "key-delete", {}, "Key name is required. See the help text for details."},
      {&Keys::Delete, "key-delete", {"a", "b"}, "Key name is required. See the help text for details."},
      {&Keys::Set, "key-update", {"--new-name", "n", "--new-key", "k"}, "Key name is required"},
      {&Keys::Set, "key-update", {"k1"}, "New key name is required"},
      {&Keys::Set, "key-update", {"k1", "--new-key", "k"}, "New key name is required"},
      {&Keys::Set, "key-update", {"k1", "--new-name", "n"}, "New key value is required"},
  };
  for (const auto& c : cases) {
    utils::testing::CapturedUI own_ui;
    Keys keys = NewKeys(own_ui.ui(), context);
    ExpectFailed((keys.*c.method)(ParseFor(c.name, c.args)));
    EXPECT_EQ(own_ui.Out(), std::string("FAILED\n") + c.message + "\n\n") << c.name << " " << c.args.size();
    EXPECT_EQ(own_ui.Err(), "") << c.name;
  }
  EXPECT_TRUE(service.Requests().empty());
}

TEST_F(KeysTest, ResultLinesColourTheNames) {
  // Lives to the end of the test, so both commands below run with colours on.
  sdk::ostrix::terminal::testing::ScopedColors on(true);
  service.Route("PUT", At("/k1"), Reply::Json(200, R"({"name":"k2","sshKey":"s"})"));
  EXPECT_EQ(Run(&Keys::Set, ParseFor("key-update", {"k1", "--new-key", "s", "--new-name", "k2"})), nullptr);
  EXPECT_NE(ui.Out().find("Key \x1b[36;1mk1\x1b[0m updated as \x1b[36;1mk2\x1b[0m.\n"), std::string::npos) << ui.Out();

  service.Route("DELETE", At("/k1"), Reply::Json(200, "{}"));
  utils::testing::CapturedUI delete_ui;
  Keys keys = NewKeys(delete_ui.ui(), context);
  EXPECT_EQ(keys.Delete(ParseFor("key-delete", {"k1"})), nullptr);
  EXPECT_TRUE(delete_ui.Out().starts_with("Deleting key \x1b[36;1mk1\x1b[0m under account")) << delete_ui.Out();
  // Delete colours the name in its progress line but not in this last one.
  EXPECT_TRUE(delete_ui.Out().ends_with("\nKey k1 is deleted.\n")) << delete_ui.Out();
}

}  // namespace
}  // namespace wi::plugin::commands::compute

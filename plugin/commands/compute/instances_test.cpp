/*
 * Runs the instance commands against a fake HTTP service and compares both what they print and
 * what they send, mostly character for character. Each test sets routes with canned replies,
 * parses a command line, calls one method through a member pointer, then looks at the captured
 * output and the recorded requests. Wire lists the requests including the tenant reads, while
 * Operations leaves those out. The captured output grows with each call, so a test that runs
 * several commands gives each its own CapturedUI. Spacing, key order and final newlines are part
 * of the expectations, so a change of wording or layout in the commands shows up here.
 */
#include "plugin/commands/compute/instances.h"

#include <gtest/gtest.h>

#include <chrono>
#include <tuple>

#include "platform/cli/exit_error.h"
#include "plugin/metadata/testing/parse_for.h"
#include "plugin/utils/testing/service_fixture.h"
#include "tests/support/deadline_bounds.h"

namespace wi::plugin::commands::compute {
namespace {

using metadata::testing::ParseFor;
using platform::cli::ParsedCommandLine;
using tests::support::Reply;

// The ci-1 in the path is the cloud instance id from the tenant reply, so a request that lands
// here also proves that the tenant was read first.
constexpr const char* kBase = "/wcloud/v1/cloud-instances/ci-1/wvm-instances";
// The rest starts with a slash, or is empty for the collection itself.
std::string At(const std::string& rest) { return std::string(kBase) + rest; }

// An instance without a fault. Its progress is 0, which the table prints as 0 but the JSON output
// leaves out.
constexpr const char* kFull = R"({"wvmInstanceID":"i-1","serverName":"web-1","processors":0.5,"memory":4,
    "procType":"shared","networkIDs":["n-1","n-2"],"volumeIDs":["v-1"],"imageID":"img-1","diskSize":20,
    "creationDate":"2024-03-01T12:30:05.123Z","updatedDate":"2024-03-02T00:00:00Z","status":"ACTIVE","progress":0})";
// Gathers the awkward values: a name with angle brackets, an empty volume list, a time zone offset
// with half a second written as .5, a fractional progress and a fault. It has no updatedDate, so
// the JSON output shows the year-one date there.
constexpr const char* kFaulty = R"({"wvmInstanceID":"i-2","serverName":"db <1>","processors":2,"memory":16,
    "procType":"dedicated","networkIDs":["n-1"],"volumeIDs":[],"imageID":"img-2","diskSize":40,
    "creationDate":"2024-03-01T00:00:00.5+02:00","status":"ERROR","progress":42.5,
    "fault":{"code":500,"created":"2024-03-03T01:02:03Z","message":"boom","details":"disk lost"}})";
// Nothing but an id, to show which cells turn into a dash and which fall back to a default: the
// date prints as year one and the progress as 0.
constexpr const char* kSparse = R"({"wvmInstanceID":"i-3"})";

class InstancesTest : public utils::testing::ServiceFixture {
 protected:
  // Builds a new command object for each call but writes to the fixture's one captured output, so
  // a second Run in a test would add to the text of the first.
  error Run(error (Instances::*method)(const ParsedCommandLine&), const ParsedCommandLine& command_line) {
    Instances instances = NewInstances(ui.ui(), context);
    return (instances.*method)(command_line);
  }
  // Returns void because ASSERT_NE needs that. The assertion leaves this helper when the error is
  // of another type, which keeps the next line from reading through a null pointer.
  static void ExpectFailed(const error& err) {
    auto* exit = platform::errors::As<platform::cli::ExitError>(err);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->ExitCode(), 1);
  }
  // The list reply holds short references only, so processors, memory and the rest must come from
  // the read of each id. The name of i-2 is "db" here and "db <1>" in its own reply, which shows
  // which source the table uses. A test can replace one of these routes by setting the same path
  // again afterwards.
  void RouteList() {
    service.Route("GET", kBase, Reply::Json(200, R"({"wvmInstances":[
        {"href":"/1","wvmInstanceID":"i-1","serverName":"web-1"},
        {"href":"/2","wvmInstanceID":"i-2","serverName":"db"},
        {"href":"/3","wvmInstanceID":"i-3","serverName":"x"}]})"));
    service.Route("GET", At("/i-1"), Reply::Json(200, kFull));
    service.Route("GET", At("/i-2"), Reply::Json(200, kFaulty));
    service.Route("GET", At("/i-3"), Reply::Json(200, kSparse));
  }
};

// The table when i-2 could not be read. A column is as wide as its widest text plus three spaces:
// i-1 takes three characters, so the second column starts at the seventh. The last column is
// padded too, hence the blanks before each newline.
constexpr const char* kListTable =
    "ID    Name    CPU Cores   Memory   Processor Type   Network    Volume   Image   Created                    Status "
    "  Progress   Fault   \n"
    "i-1   web-1   0.5         4        shared           n-1, n-2   v-1      img-1   2024-03-01T12:30:05.123Z   ACTIVE "
    "  0          -   \n"
    "i-3   -       -           -        -                -          -        -       0001-01-01T00:00:00.000Z   -      "
    "  0          -   \n";

// The whole JSON form of kFull, with its key order. The absent addresses are written as null,
// while the absent fault and the zero progress have no key at all.
constexpr const char* kFullJSON = R"({
    "addresses": null,
    "creationDate": "2024-03-01T12:30:05.123Z",
    "diskSize": 20,
    "imageID": "img-1",
    "memory": 4,
    "networkIDs": [
        "n-1",
        "n-2"
    ],
    "procType": "shared",
    "processors": 0.5,
    "wvmInstanceID": "i-1",
    "serverName": "web-1",
    "status": "ACTIVE",
    "updatedDate": "2024-03-02T00:00:00.000Z",
    "volumeIDs": [
        "v-1"
    ]
})";

// One unreadable instance among three still gives a successful command and a table of the other
// two. The extra words on the command line are accepted and change nothing.
TEST_F(InstancesTest, ListShowsReadableInstancesAndWarnsAboutTheOthers) {
  RouteList();
  // Takes the place of the good reply that RouteList has just set for i-2.
  service.Route("GET", At("/i-2"), Reply::Json(500, R"({"error":"down"})"));
  EXPECT_EQ(Run(&Instances::List, ParseFor("instances", {"ignored", "args"})), nullptr);
  EXPECT_EQ(ui.Out(), std::string("Listing instances under account Acme Corp as user user@example.com...\n"
                                  "Unable to fetch details for instance i-2\n") +
                          kListTable);
  EXPECT_EQ(ui.Err(), "");
  // Four reads, one of the list and three of instances, each with its own tenant read in front:
  // eight requests in order. The failed read of i-2 doesn't stop the read of i-3.
  EXPECT_EQ(Wire(), (std::vector<std::string>{
                        "GET /wcloud/v1/tenants/tenant-1",
                        "GET " + At(""),
                        "GET /wcloud/v1/tenants/tenant-1",
                        "GET " + At("/i-1"),
                        "GET /wcloud/v1/tenants/tenant-1",
                        "GET " + At("/i-2"),
                        "GET /wcloud/v1/tenants/tenant-1",
                        "GET " + At("/i-3"),
                    }));
  ExpectTenantReadBeforeEachRequest();
}

// The dates decide the width of the Created column: the one with an offset has 29 characters and
// the one ending in Z has 24, so the shorter is followed by eight spaces instead of three. The
// Fault cell shows only the code, here 500.
TEST_F(InstancesTest, ListTableCellsWithFaultAndAbsentValues) {
  RouteList();
  EXPECT_EQ(Run(&Instances::List, ParseFor("instances", {})), nullptr);
  EXPECT_EQ(ui.Out(),
            "Listing instances under account Acme Corp as user user@example.com...\n"
            "ID    Name     CPU Cores   Memory   Processor Type   Network    Volume   Image   Created                  "
            "       Status   Progress   Fault   \n"
            "i-1   web-1    0.5         4        shared           n-1, n-2   v-1      img-1   2024-03-01T12:30:05.123Z "
            "       ACTIVE   0          -   \n"
            "i-2   db <1>   2           16       dedicated        n-1        -        img-2   "
            "2024-03-01T00:00:00.500+02:00   ERROR    42.5       500   \n"
            "i-3   -        -           -        -                -          -        -       0001-01-01T00:00:00.000Z "
            "       -        0          -   \n");
}

// Two kinds of failed read, 404 and 500, give the same warning. Under --json the warnings move to
// the error output, which keeps the standard output readable as JSON.
TEST_F(InstancesTest, ListJSONWritesTheKeptModelsAndTheWarningsOnTheErrorOutput) {
  RouteList();
  service.Route("GET", At("/i-2"), Reply::Json(404, R"({"error":"gone"})"));
  service.Route("GET", At("/i-3"), Reply::Json(500, "{}"));
  EXPECT_EQ(Run(&Instances::List, ParseFor("instances", {"--json"})), nullptr);
  std::string indented_full;
  // As an array element the object sits one level deeper, so four spaces go in after each newline.
  // The first line gets its indent from the expected text below.
  for (char c : std::string(kFullJSON)) {
    indented_full += c;
    if (c == '\n') indented_full += "    ";
  }
  EXPECT_EQ(ui.Out(), "[\n    " + indented_full + "\n]");
  EXPECT_EQ(ui.Err(),
            "Unable to fetch details for instance i-2\n"
            "Unable to fetch details for instance i-3\n");
}

// No instances is a normal result: the table still prints its header row, and the JSON form is an
// empty array rather than null.
TEST_F(InstancesTest, EmptyListGivesHeaderRowOrEmptyArray) {
  service.Route("GET", kBase, Reply::Json(200, R"({"wvmInstances":[]})"));
  EXPECT_EQ(Run(&Instances::List, ParseFor("instances", {})), nullptr);
  EXPECT_EQ(ui.Out(),
            "Listing instances under account Acme Corp as user user@example.com...\n"
            "ID   Name   CPU Cores   Memory   Processor Type   Network   Volume   Image   Created   Status   Progress  "
            " Fault   \n");
  // The fixture's output already holds the table from the first call, so the JSON call gets a
  // capture of its own.
  utils::testing::CapturedUI json_ui;
  Instances instances = NewInstances(json_ui.ui(), context);
  EXPECT_EQ(instances.List(ParseFor("instances", {"--json"})), nullptr);
  EXPECT_EQ(json_ui.Out(), "[]");
}

// Covers both ways an id can be missing: a null entry and an entry without the field. Each gives
// its own warning with a dash in place of the id.
TEST_F(InstancesTest, ListEntryWithoutAnIdIsWarnedAndNeverRequested) {
  service.Route("GET", kBase, Reply::Json(200, R"({"wvmInstances":[null,{"href":"/x","serverName":"x"}]})"));
  EXPECT_EQ(Run(&Instances::List, ParseFor("instances", {"--json"})), nullptr);
  EXPECT_EQ(ui.Out(), "[]");
  EXPECT_EQ(ui.Err(), "Unable to fetch details for instance -\nUnable to fetch details for instance -\n");
  // The two requests are the tenant read and the list; nothing was asked for the nameless entries.
  EXPECT_EQ(Wire().size(), 2u);
}

// The first line is blank but 20 characters wide: 14 for "Processor Type", the longest label,
// three after it and three after an empty second cell. The values are not padded to a common
// width. The create test for an existing instance expects this same table.
constexpr const char* kDetailOfFaulty =
    "                    \n"
    "ID               i-2   \n"
    "Name             db <1>   \n"
    "CPU Cores        2   \n"
    "Memory           16   \n"
    "Processor Type   dedicated   \n"
    "Network          n-1   \n"
    "Volume           -   \n"
    "Image            img-2   \n"
    "Created          2024-03-01T00:00:00.500+02:00   \n"
    "Status           ERROR   \n"
    "Progress         42.5   \n"
    "Fault Code       500   \n"
    "Fault Date       2024-03-03T01:02:03.000Z   \n"
    "Fault Message    boom   \n"
    "Fault Details    disk lost   \n";

// The single Fault column of the list gives way to four rows here, placed after Progress. The
// fault date gains the milliseconds that its reply lacked.
TEST_F(InstancesTest, GetShowsDetailWithFaultRows) {
  service.Route("GET", At("/i-2"), Reply::Json(200, kFaulty));
  EXPECT_EQ(Run(&Instances::Get, ParseFor("instance", {"i-2"})), nullptr);
  EXPECT_EQ(ui.Out(), std::string("Getting instance i-2 under account Acme Corp as user user@example.com...\n") +
                          kDetailOfFaulty);
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET /wcloud/v1/tenants/tenant-1", "GET " + At("/i-2")}));
  ExpectTenantReadBeforeEachRequest();
}

// Without a fault the table ends at Progress, with no empty fault rows. Absent numbers such as
// memory show a dash, unlike the progress, which shows 0.
TEST_F(InstancesTest, GetWithoutFaultHasNoFaultRows) {
  service.Route("GET", At("/i-3"), Reply::Json(200, kSparse));
  EXPECT_EQ(Run(&Instances::Get, ParseFor("instance", {"i-3"})), nullptr);
  EXPECT_EQ(ui.Out(),
            "Getting instance i-3 under account Acme Corp as user user@example.com...\n"
            "                    \n"
            "ID               i-3   \n"
            "Name             -   \n"
            "CPU Cores        -   \n"
            "Memory           -   \n"
            "Processor Type   -   \n"
            "Network          -   \n"
            "Volume           -   \n"
            "Image            -   \n"
            "Created          0001-01-01T00:00:00.000Z   \n"
            "Status           -   \n"
            "Progress         0   \n");
}

TEST_F(InstancesTest, GetJSONEscapesAndHasNoProgressLine) {
  service.Route("GET", At("/i-2"), Reply::Json(200, kFaulty));
  EXPECT_EQ(Run(&Instances::Get, ParseFor("instance", {"i-2", "--json"})), nullptr);
  EXPECT_EQ(ui.Out(), R"({
    "addresses": null,
    "creationDate": "2024-03-01T00:00:00.500+02:00",
    "diskSize": 40,
    "fault": {
        "code": 500,
        "created": "2024-03-03T01:02:03.000Z",
        "details": "disk lost",
        "message": "boom"
    },
    "imageID": "img-2",
    "memory": 16,
    "networkIDs": [
        "n-1"
    ],
    "procType": "dedicated",
    "processors": 2,
    "progress": 42.5,
    "wvmInstanceID": "i-2",
    "serverName": "db \u003c1\u003e",
    "status": "ERROR",
    "updatedDate": "0001-01-01T00:00:00.000Z",
    "volumeIDs": []
})");
}

// Runs every command that takes one argument with none and with two. The table pins which message
// each one uses, since update and create end theirs with a period and the others don't.
TEST_F(InstancesTest, ArgumentRuleFailsBeforeAnyRequest) {
  using Method = error (Instances::*)(const ParsedCommandLine&);
  const struct {
    const char* name;
    Method method;
    const char* message;
  } commands[] = {
      {"instance", &Instances::Get, "Instance ID is required"},
      {"instance-delete", &Instances::Delete, "Instance ID is required"},
      {"instance-start", &Instances::Start, "Instance ID is required"},
      {"instance-stop", &Instances::Stop, "Instance ID is required"},
      {"instance-hard-reboot", &Instances::HardReboot, "Instance ID is required"},
      {"instance-soft-reboot", &Instances::SoftReboot, "Instance ID is required"},
      {"instance-get-console", &Instances::GetConsole, "Instance ID is required"},
      {"instance-update", &Instances::Set, "Instance ID is required."},
      {"instance-create", &Instances::Create, "Instance name is required."},
  };
  for (const auto& command : commands) {
    for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"a", "b"}}) {
      // The whole output is compared, so text from an earlier pass must not be in it.
      utils::testing::CapturedUI own_ui;
      Instances instances = NewInstances(own_ui.ui(), context);
      ExpectFailed((instances.*command.method)(ParseFor(command.name, args)));
      EXPECT_EQ(own_ui.Out(), std::string("FAILED\n") + command.message + "\n\n");
    }
  }
  // Checked after all passes: not even the tenant was read, so the argument rule comes before the
  // parameters are built.
  EXPECT_TRUE(service.Requests().empty());
}

// The command line of a valid creation of name; the words in extra come last
// and so win over the flags of the same name.
ParsedCommandLine CreateLine(const std::string& name, std::vector<std::string> extra = {}) {
  // The five required flags with valid values. The two spaces between the network ids make each
  // creation also check that splitting leaves no empty id. An extra such as --memory 0 overrides
  // the 4 given here, which lets a test spoil one flag at a time.
  std::vector<std::string> words = {name,  "--image-id",       "img-1",  "--memory",      "4",       "--processors",
                                    "0.5", "--processor-type", "shared", "--network-ids", "n-1  n-2"};
  words.insert(words.end(), extra.begin(), extra.end());
  return ParseFor("instance-create", words);
}

// A 201 reply leads to the "created" line followed by the detail table. Only the start of the
// output is compared, as the table itself is pinned elsewhere.
TEST_F(InstancesTest, CreateSendsTheBodyAndShowsTheCreatedInstance) {
  service.Route("POST", kBase, Reply::Json(201, kFull));
  EXPECT_EQ(Run(&Instances::Create, CreateLine("web-1")), nullptr);
  const auto operations = Operations();
  ASSERT_EQ(operations.size(), 1u);
  EXPECT_EQ(operations[0].method, "POST");
  EXPECT_EQ(operations[0].target, kBase);
  // Shows what happens to the optional flags when they are not given: the key name is absent, the
  // system type becomes "any" and the volumes are sent as an empty array. The body ends in a
  // newline.
  EXPECT_EQ(operations[0].body,
            R"({"imageID":"img-1","memory":4,"networkIDs":["n-1","n-2"],"procType":"shared","processors":0.5,)"
            R"("serverName":"web-1","sysType":"any","volumeIDs":[]})"
            "\n");
  ExpectTenantReadBeforeEachRequest();
  EXPECT_TRUE(
      ui.Out().starts_with("Creating instance web-1 under account Acme Corp as user user@example.com...\n"
                           "Instance web-1 created.\n"
                           "                    \n"
                           "ID               i-1   \n"))
      << ui.Out();
}

// Only presence is checked on this side: a negative memory and a made-up system type reach the
// service as typed. The volume ids have a blank at each end and a tab between them, and still
// split into exactly two.
TEST_F(InstancesTest, CreateWithEveryFlagSendsThemUnchecked) {
  service.Route("POST", kBase, Reply::Json(201, kFull));
  EXPECT_EQ(Run(&Instances::Create, CreateLine("web <2>", {"--volume-ids", " v-1\tv-2 ", "--key-name", "my-key",
                                                           "--sys-type", "K999", "--memory", "-3"})),
            nullptr);
  ASSERT_EQ(Operations().size(), 1u);
  // The name keeps its angle brackets in the request body, whereas JSON written for the user
  // escapes them.
  EXPECT_EQ(Operations()[0].body,
            R"({"imageID":"img-1","keyPairName":"my-key","memory":-3,"networkIDs":["n-1","n-2"],"procType":"shared",)"
            R"("processors":0.5,"serverName":"web <2>","sysType":"K999","volumeIDs":["v-1","v-2"]})"
            "\n");
}

// A 200 reply to the POST is a success too. The name in the line is the argument, "db", while the
// table below shows "db <1>" from the reply, so the two can differ.
TEST_F(InstancesTest, CreateAnsweredOKSaysTheInstanceExists) {
  service.Route("POST", kBase, Reply::Json(200, kFaulty));
  EXPECT_EQ(Run(&Instances::Create, CreateLine("db")), nullptr);
  EXPECT_EQ(ui.Out(), std::string("Creating instance db under account Acme Corp as user user@example.com...\n"
                                  "Instance db already exists, created on 2024-03-01T00:00:00.500+02:00.\n") +
                          kDetailOfFaulty);
}

// Both statuses give the same output, so the JSON form doesn't tell whether the instance was
// created now or existed before. The progress and result lines are missing as well.
TEST_F(InstancesTest, CreateJSONWritesOnlyTheModelForBothReplies) {
  for (int status : {200, 201}) {
    service.Route("POST", kBase, Reply::Json(status, kFull));
    utils::testing::CapturedUI own_ui;
    Instances instances = NewInstances(own_ui.ui(), context);
    EXPECT_EQ(instances.Create(CreateLine("web-1", {"--json"})), nullptr);
    EXPECT_EQ(own_ui.Out(), kFullJSON) << status;
  }
}

// Network and volume ids split at any Unicode white space.
TEST_F(InstancesTest, CreateSplitsIdsAtUnicodeWhiteSpace) {
  service.Route("POST", kBase, Reply::Json(201, kFull));
  // Uses the ideographic space and the no-break space, one of them leading, one trailing and two
  // in a row, to show that none of these leaves an empty id in the body.
  EXPECT_EQ(Run(&Instances::Create, CreateLine("web-1", {"--network-ids", "n-1\u3000n-2\u00A0", "--volume-ids",
                                                         "\u3000v-1\u00A0\u00A0v-2"})),
            nullptr);
  const auto operations = Operations();
  ASSERT_EQ(operations.size(), 1u);
  EXPECT_EQ(operations[0].body,
            R"({"imageID":"img-1","memory":4,"networkIDs":["n-1","n-2"],"procType":"shared","processors":0.5,)"
            R"("serverName":"web-1","sysType":"any","volumeIDs":["v-1","v-2"]})"
            "\n");
}

// Each case overrides one required flag with an empty or zero value and leaves the other four
// valid. Network ids made of blanks alone, Unicode ones included, split into an empty list and so
// count as missing. The message is the same for all and doesn't say which flag was at fault.
TEST_F(InstancesTest, CreateChecksFailBeforeAnyRequest) {
  const std::vector<std::string> cases[] = {
      {"--network-ids", ""},       {"--network-ids", "  \t "},         {"--memory", "0"},
      {"--processors", "0"},       {"--processor-type", ""},           {"--image-id", ""},
      {"--network-ids", "\u3000"}, {"--network-ids", "\u00A0 \u2003"},
  };
  for (const auto& extra : cases) {
    utils::testing::CapturedUI own_ui;
    Instances instances = NewInstances(own_ui.ui(), context);
    ExpectFailed(instances.Create(CreateLine("web-1", extra)));
    EXPECT_EQ(own_ui.Out(), "FAILED\nimage-id, memory, network-id, processors, and processor-type are required.\n\n");
  }
  EXPECT_TRUE(service.Requests().empty());
}

// The content of the reply doesn't matter: an empty object is enough for the OK and the result
// line.
TEST_F(InstancesTest, DeleteSaysOKAndTheResultLine) {
  service.Route("DELETE", At("/i-1"), Reply::Json(200, "{}"));
  EXPECT_EQ(Run(&Instances::Delete, ParseFor("instance-delete", {"i-1"})), nullptr);
  EXPECT_EQ(ui.Out(),
            "Deleting instance i-1 under account Acme Corp as user user@example.com...\n"
            "OK\n"
            "Instance i-1 is deleted.\n");
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET /wcloud/v1/tenants/tenant-1", "DELETE " + At("/i-1")}));
  // The DELETE request itself carries no body.
  EXPECT_EQ(Operations()[0].body, "");
}

// The reply lacks the processor type and the memory, so their rows show an empty cell and 0. These
// are the values of the reply, not of the instance: the update didn't touch either.
TEST_F(InstancesTest, UpdateSendsOnlyWhatWasGivenAndShowsTheReply) {
  service.Route("PUT", At("/i-1"),
                Reply::Json(202, R"({"serverName":"web-2","processors":1.5,"statusUrl":"/status/7"})"));
  EXPECT_EQ(Run(&Instances::Set, ParseFor("instance-update", {"i-1", "--name", "web-2"})), nullptr);
  ASSERT_EQ(Operations().size(), 1u);
  EXPECT_EQ(Operations()[0].method, "PUT");
  EXPECT_EQ(Operations()[0].body, "{\"serverName\":\"web-2\"}\n");
  EXPECT_EQ(ui.Out(),
            "Updating instance i-1 under account Acme Corp as user user@example.com...\n"
            "                    \n"
            "Name             web-2   \n"
            "CPU Cores        1.5   \n"
            "Processor Type      \n"
            "Memory           0   \n"
            "Status           /status/7   \n");
}

// The JSON form holds only what the reply gave, without keys for the absent name or processors.
// The ampersand in the address is escaped along with the angle brackets.
TEST_F(InstancesTest, UpdateWithEveryFlagAndJSON) {
  service.Route("PUT", At("/i-1"), Reply::Json(202, R"({"memory":8,"statusUrl":"/s?a=1&b=<2>"})"));
  EXPECT_EQ(
      Run(&Instances::Set, ParseFor("instance-update", {"i-1", "--memory", "8", "--processors", "2", "--processor-type",
                                                        "dedicated", "--name", "n", "--json"})),
      nullptr);
  EXPECT_EQ(Operations()[0].body, R"({"memory":8,"procType":"dedicated","processors":2,"serverName":"n"})"
                                  "\n");
  EXPECT_EQ(ui.Out(), "{\n    \"memory\": 8,\n    \"statusUrl\": \"/s?a=1\\u0026b=\\u003c2\\u003e\"\n}");
}

// Since --json says how to print and not what to change, it doesn't count as a parameter to
// update. The failure is printed as plain text all the same.
TEST_F(InstancesTest, UpdateNeedsOneParameterBesidesJSON) {
  ExpectFailed(Run(&Instances::Set, ParseFor("instance-update", {"i-1", "--json"})));
  EXPECT_EQ(ui.Out(), "FAILED\nPlease pass at least one parameter to update.\n\n");
  EXPECT_TRUE(service.Requests().empty());
}

// Each entry ties a method to the word it must send and to its command name, so a swapped action
// word fails here.
TEST_F(InstancesTest, ActionsSendTheirNameAndSayTheResult) {
  using Method = error (Instances::*)(const ParsedCommandLine&);
  const std::tuple<Method, const char*, const char*> actions[] = {
      {&Instances::Start, "start", "instance-start"},
      {&Instances::Stop, "stop", "instance-stop"},
      {&Instances::HardReboot, "hard-reboot", "instance-hard-reboot"},
      {&Instances::SoftReboot, "soft-reboot", "instance-soft-reboot"},
  };
  service.Route("POST", At("/i-1/action"), Reply::Json(200, ""));
  for (const auto& [method, action, command_name] : actions) {
    // Drops the requests of the pass before, so that exactly one operation is counted below. The
    // route and the tenant reply are then set again for this pass.
    service.Reset();
    service.Route("POST", At("/i-1/action"), Reply::Json(200, ""));
    TenantReply(R"({"cloudInstances":[{"cloudInstanceID":"ci-1","href":"/h","region":"WDC-VORN"}]})");
    utils::testing::CapturedUI own_ui;
    Instances instances = NewInstances(own_ui.ui(), context);
    EXPECT_EQ((instances.*method)(ParseFor(command_name, {"i-1"})), nullptr);
    EXPECT_EQ(own_ui.Out(), std::string("Performing action ") + action +
                                " for instance i-1 under account Acme Corp as user user@example.com...\n"
                                "OK\n"
                                "Action " +
                                action + " complete for instance i-1.\n");
    ASSERT_EQ(Operations().size(), 1u);
    EXPECT_EQ(Operations()[0].body, std::string("{\"action\":\"") + action + "\"}\n");
    ExpectTenantReadBeforeEachRequest();
  }
}

// The printed path keeps its placeholders in braces instead of the real ids, because the text
// describes the operation and not this one request. The error from the reply body comes at the
// end.
TEST_F(InstancesTest, ActionDocumentedFailureShowsTheReplyRecordText) {
  service.Route("POST", At("/i-1/action"), Reply::Json(500, R"({"error":"stuck"})"));
  ExpectFailed(Run(&Instances::Stop, ParseFor("instance-stop", {"i-1"})));
  EXPECT_TRUE(ui.Out().ends_with(
      "FAILED\n[POST /wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}/action][500] "
      "wcloudWvminstancesActionPostInternalServerError  &{Description: Error:stuck}\n\n"))
      << ui.Out();
}

// The reply holds only the address, so the Name row repeats the argument. The JSON form, in
// contrast, has the address and no name.
TEST_F(InstancesTest, ConsoleShowsTheArgumentAsName) {
  service.Route("POST", At("/i-1/console"), Reply::Json(201, R"({"consoleURL":"https://console.example/i-1"})"));
  EXPECT_EQ(Run(&Instances::GetConsole, ParseFor("instance-get-console", {"i-1"})), nullptr);
  EXPECT_EQ(ui.Out(),
            "Getting console for instance i-1 under account Acme Corp as user user@example.com...\n"
            "                 \n"
            "Name          i-1   \n"
            "Console URL   https://console.example/i-1   \n");
  // The console request is a POST that sends nothing.
  EXPECT_EQ(Operations()[0].body, "");
  utils::testing::CapturedUI json_ui;
  Instances instances = NewInstances(json_ui.ui(), context);
  EXPECT_EQ(instances.GetConsole(ParseFor("instance-get-console", {"i-1", "--json"})), nullptr);
  EXPECT_EQ(json_ui.Out(), "{\n    \"consoleURL\": \"https://console.example/i-1\"\n}");
}

TEST_F(InstancesTest, DocumentedErrorShowsTheReplyRecordText) {
  // The percent sign in the description must come out unchanged, which would fail if the text were
  // used as a format string.
  service.Route("GET", At("/i-9"), Reply::Json(404, R"({"description":"no 100% match","error":"not found"})"));
  ExpectFailed(Run(&Instances::Get, ParseFor("instance", {"i-9"})));
  EXPECT_EQ(ui.Out(),
            "Getting instance i-9 under account Acme Corp as user user@example.com...\n"
            "FAILED\n"
            "[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}][404] "
            "wcloudWvminstancesGetNotFound  &{Description:no 100% match Error:not found}\n\n");
  EXPECT_EQ(ui.Err(), "");
}

// A status with no reply type of its own still fails the command cleanly. Only the start of the
// text, the number 418 and the ending are checked, not the wording between them.
TEST_F(InstancesTest, UndocumentedStatusShowsTheUnknownErrorText) {
  service.Route("DELETE", At("/i-1"), Reply::Json(418, "{}"));
  ExpectFailed(Run(&Instances::Delete, ParseFor("instance-delete", {"i-1"})));
  const std::string out = ui.Out();
  const std::string failed = "Deleting instance i-1 under account Acme Corp as user user@example.com...\nFAILED\n";
  ASSERT_TRUE(out.starts_with(failed)) << out;
  EXPECT_TRUE(out.substr(failed.size()).starts_with("unknown error")) << out;
  EXPECT_NE(out.find("418"), std::string::npos) << out;
  EXPECT_TRUE(out.ends_with("\n\n")) << out;
}

TEST_F(InstancesTest, RefusedConnectionShowsTheHTTPLayerText) {
  // The proxy's port, once closed, refuses every connection.
  proxy->Stop();
  ExpectFailed(Run(&Instances::Get, ParseFor("instance", {"i-1"})));
  const std::string out = ui.Out();
  // The path has an empty cloud instance id between two slashes, because the tenant read was
  // refused as well. The command goes on with that empty id, and the text shown is that of the
  // second refused request.
  const std::string head =
      "Getting instance i-1 under account Acme Corp as user user@example.com...\nFAILED\n"
      "Get \"https://" +
      std::string(utils::kTestHost) + "/wcloud/v1/cloud-instances//wvm-instances/i-1\": ";
  EXPECT_TRUE(out.starts_with(head)) << out;
  // The closing newlines take two of the extra characters, so this asks for at least two more of
  // reason text without fixing its words.
  EXPECT_GT(out.size(), head.size() + 3) << out;
  EXPECT_TRUE(out.ends_with("\n\n")) << out;
  EXPECT_TRUE(service.Requests().empty());
}

// A timeout gets a message of its own, without the method and address that a refused connection
// shows.
TEST_F(InstancesTest, HTTPClientTimeOutShowsTheTranslatedTimeOutMessage) {
  context.http_timeout = 1;
  Reply slow = Reply::Json(200, kFull);
  slow.delay = tests::support::kSilentReplyDelay;
  service.Route("GET", At("/i-1"), slow);
  // A tenant read slower than the timeout leaves the cloud-instance id empty;
  // that request times out the same way, however busy the machine is.
  service.Route("GET", "/wcloud/v1/cloud-instances//wvm-instances/i-1", slow);
  // A steady clock can't be set back or forward during the wait, so the measured time is reliable.
  const auto started = std::chrono::steady_clock::now();
  ExpectFailed(Run(&Instances::Get, ParseFor("instance", {"i-1"})));
  const auto elapsed = std::chrono::steady_clock::now() - started;
  // The timeout is one second; the lower bound leaves 50 milliseconds for rounding, and shows that
  // the command really waited. The upper bound is loose, so that a slow machine doesn't fail the
  // test.
  EXPECT_GE(elapsed, std::chrono::milliseconds(950));
  EXPECT_LT(elapsed, tests::support::kFarAboveAnyDeadline);
  EXPECT_EQ(ui.Out(),
            "Getting instance i-1 under account Acme Corp as user user@example.com...\n"
            "FAILED\n"
            "Timed out trying to connect to Veltrom Cloud Wendric Infrastructure Service.\n\n");
}

// An id with dots, slashes or query characters must stay one path segment. Otherwise "a/../b"
// could make a DELETE act on another resource.
TEST_F(InstancesTest, ArgumentCannotMoveTheRequestToAnotherPath) {
  for (const char* id : {"..", "a/../b", "x?y#z"}) {
    service.Reset();
    TenantReply(R"({"cloudInstances":[{"cloudInstanceID":"ci-1","href":"/h","region":"WDC-VORN"}]})");
    utils::testing::CapturedUI own_ui;
    Instances instances = NewInstances(own_ui.ui(), context);
    // A failure is expected because no route is set for these ids; what counts is the address that
    // was asked for.
    ExpectFailed(instances.Delete(ParseFor("instance-delete", {id})));
    ASSERT_EQ(Operations().size(), 1u) << id;
    const std::string target = Operations()[0].target;
    EXPECT_TRUE(target.starts_with(At("/"))) << target;
    // Nothing after the last slash of the prefix may split the path or start a query or fragment,
    // so such characters have to arrive escaped.
    EXPECT_EQ(target.substr(At("/").size()).find_first_of("/?#"), std::string::npos) << target;
  }
}

TEST_F(InstancesTest, ProgressLineColoursTheNames) {
  // Turns colours on for the length of this test, whereas the expectations of the other tests hold
  // no colour codes.
  sdk::ostrix::terminal::testing::ScopedColors on(true);
  service.Route("DELETE", At("/i-1"), Reply::Json(200, "{}"));
  EXPECT_EQ(Run(&Instances::Delete, ParseFor("instance-delete", {"i-1"})), nullptr);
  // The instance, the account and the user are each wrapped in a start code and a reset, so the
  // colour doesn't run into the words between them.
  EXPECT_TRUE(
      ui.Out().starts_with("Deleting instance \x1b[36;1mi-1\x1b[0m under account \x1b[36;1mAcme Corp\x1b[0m as "
                           "user \x1b[36;1muser@example.com\x1b[0m...\n"))
      << ui.Out();
  // The delete line names the instance without colour.
  EXPECT_TRUE(ui.Out().ends_with("\nInstance i-1 is deleted.\n")) << ui.Out();
}

}  // namespace
}  // namespace wi::plugin::commands::compute

namespace wi::plugin::commands::compute {
namespace {

// --json=false is given but false: the commands print their tables and lines.
TEST_F(InstancesTest, JSONFlagSetToFalsePrintsTablesAndLines) {
  // One set of routes serves all five runs below, as each of them uses a different method or path.
  RouteList();
  service.Route("POST", kBase, Reply::Json(201, kFull));
  service.Route("PUT", At("/i-1"), Reply::Json(202, R"({"serverName":"web-2"})"));
  service.Route("POST", At("/i-1/console"), Reply::Json(201, R"({"consoleURL":"https://c"})"));
  using Method = error (Instances::*)(const ParsedCommandLine&);
  // These are the commands that change their output under --json. Delete and the four actions
  // print their lines either way and so have no place here.
  const std::tuple<Method, ParsedCommandLine, const char*> runs[] = {
      {&Instances::List, ParseFor("instances", {"--json=false"}), "Listing instances under account"},
      {&Instances::Get, ParseFor("instance", {"i-1", "--json=false"}), "Getting instance i-1 under account"},
      {&Instances::Create, CreateLine("web-1", {"--json=false"}), "Creating instance web-1 under account"},
      {&Instances::Set, ParseFor("instance-update", {"i-1", "--name", "web-2", "--json=false"}),
       "Updating instance i-1 under account"},
      {&Instances::GetConsole, ParseFor("instance-get-console", {"i-1", "--json=false"}),
       "Getting console for instance i-1 under account"},
  };
  for (const auto& [method, line, progress] : runs) {
    utils::testing::CapturedUI own_ui;
    Instances instances = NewInstances(own_ui.ui(), context);
    EXPECT_EQ((instances.*method)(line), nullptr) << progress;
    EXPECT_TRUE(own_ui.Out().starts_with(progress)) << own_ui.Out();
    // An opening brace would mean either JSON output or a message placeholder left unfilled.
    EXPECT_EQ(own_ui.Out().find("{"), std::string::npos) << own_ui.Out();
  }
}

}  // namespace
}  // namespace wi::plugin::commands::compute

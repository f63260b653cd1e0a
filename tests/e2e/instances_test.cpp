// The instance commands end to end: the built plug-in against the local HTTPS
// test service through the proxy, with the exact requests and output.

#include <gtest/gtest.h>

#include "tests/e2e/plugin_harness.h"
#include "tests/support/deadline_bounds.h"
#include "tests/support/sample_instances.h"

namespace wi::tests::e2e {
namespace {

using support::Reply;
using support::RunResult;

// Requests get this prefix only once the tenant read has resolved the region's cloud instance to
// ci-1. Tests that resolve another id, or none, spell out their paths in full.
const std::string kBase = "/wcloud/v1/cloud-instances/ci-1/wvm-instances";

// An item with no fault. The fraction .123456 is there to show that output keeps three digits
// (.123Z), and the empty volumeIDs to show that an empty list prints as "-" in a table.
const char kWeb[] =
    R"({"wvmInstanceID":"vm-1","serverName":"web","processors":0.5,"memory":4,"procType":"shared",)"
    R"("networkIDs":["n-1","n-2"],"volumeIDs":[],"imageID":"img-1","creationDate":"2026-01-02T03:04:05.123456Z",)"
    R"("status":"ACTIVE","progress":100,"diskSize":20})";
// The counterpart with gaps: processors, networkIDs, volumeIDs, imageID, creationDate and progress
// are left out, so each expected output shows how a missing value prints. The angle brackets in
// the name exercise JSON escaping, and the +01:00 offset must survive without being turned into
// UTC.
const char kFaulty[] =
    R"({"wvmInstanceID":"vm-3","serverName":"db<1>","memory":8,"procType":"dedicated","status":"ERROR",)"
    R"("fault":{"code":500,"created":"2026-02-03T04:05:06+01:00","message":"disk failed"}})";

// GoogleTest builds a new fixture object for each test, so routes, recorded requests and
// environment edits are made on a harness of the test's own.
class InstancesTest : public testing::Test {
 protected:
  // Commands look up their cloud instance through the tenant before their real request, so this
  // route has to be in place first. A test that needs another tenant answer routes the same path
  // again, and the later reply takes over.
  void SetUp() override { harness_.RouteTenant(); }

  // Method and target of every request the service saw, in order.
  std::vector<std::string> Wire() {
    std::vector<std::string> lines;
    for (const auto& request : harness_.Service().Requests()) lines.push_back(request.method + " " + request.target);
    return lines;
  }

  PluginHarness harness_;
};

// The list reply gives only ids and names; each row comes from a separate read of the item. The
// list calls vm-3 "db" while its own read says "db<1>", and the table must show the latter.
TEST_F(InstancesTest, ListReadsEveryItemAndSkipsTheOnesThatFail) {
  harness_.Service().Route(
      "GET", kBase,
      Reply::Json(200, R"({"wvmInstances":[{"wvmInstanceID":"vm-1","serverName":"web","href":"h1"},)"
                       R"({"wvmInstanceID":"vm-2","serverName":"gone","href":"h2"},)"
                       R"({"wvmInstanceID":"vm-3","serverName":"db","href":"h3"}]})"));
  harness_.Service().Route("GET", kBase + "/vm-1", Reply::Json(200, kWeb));
  // One unreadable item costs a line above the table and its own row, not the command: vm-1 and
  // vm-3 are still printed and the exit code stays 0.
  harness_.Service().Route("GET", kBase + "/vm-2", Reply::Json(404, R"({"description":"no such","error":"nf"})"));
  harness_.Service().Route("GET", kBase + "/vm-3", Reply::Json(200, kFaulty));

  const RunResult r = harness_.Run({"instances"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // Each column but the last is padded to its longest cell plus three spaces: "db<1>" has five
  // characters, so the Name column is eight wide. The last column just gets three spaces after its
  // text. Missing values differ by column: "-" for processors, lists, image and fault, the year-1
  // date for Created, and 0 for Progress.
  EXPECT_EQ(r.out, "Listing instances" + kProgress +
                       "Unable to fetch details for instance vm-2\n"
                       "ID     Name    CPU Cores   Memory   Processor Type   Network    Volume   Image   Created       "
                       "             Status   Progress   Fault   \n"
                       "vm-1   web     0.5         4        shared           n-1, n-2   -        img-1   "
                       "2026-01-02T03:04:05.123Z   ACTIVE   100        -   \n"
                       "vm-3   db<1>   -           8        dedicated        -          -        -       "
                       "0001-01-01T00:00:00.000Z   ERROR    0          500   \n");
  // The tenant is read again before the list and before each item, which makes eight requests for
  // three items. The failed vm-2 read is not retried. The comparison is exact, so caching the
  // look-up or reordering the reads would change this expectation.
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET " + kTenantPath, "GET " + kBase, "GET " + kTenantPath,
                                              "GET " + kBase + "/vm-1", "GET " + kTenantPath, "GET " + kBase + "/vm-2",
                                              "GET " + kTenantPath, "GET " + kBase + "/vm-3"}));
  // The loop covers the tenant reads too, so the token and the Accept header are required on the
  // look-up as well as on the instance requests.
  for (const auto& request : harness_.Service().Requests()) {
    EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + kToken);
    EXPECT_EQ(request.Header("Accept"), "application/json");
  }
  EXPECT_EQ(harness_.Proxy().ConnectTargets().front(), "wendric-iaas.test.example:443")
      << "WCLOUD_REGION selects the test host";
}

TEST_F(InstancesTest, ListOfManyItemsGoesOnOneConnection) {
  // Each item's cloud-instance look-up makes a client of its own; they all
  // send on the connection the first request opened.
  constexpr int kCount = 40;
  // Table and JSON output are both run, since each must keep to the single connection.
  for (const bool json : {false, true}) {
    // The tenant route is set again after the reset, and the request and connection counts below
    // are for one mode only, so they hold in the second pass just because the service starts
    // afresh.
    harness_.Service().Reset();
    harness_.RouteTenant();
    support::RouteSampleInstances(harness_.Service(), kCloudInstance, kCount);
    // The proxy is not reset between the passes, so its tunnels are counted as a difference from
    // this value.
    const std::size_t tunnels_before = harness_.Proxy().ConnectTargets().size();
    const RunResult r = json ? harness_.Run({"instances", "--json"}) : harness_.Run({"instances"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // Finding the last sample's id shows that the run got to the end of the list and did not stop
    // early.
    EXPECT_NE(r.out.find(support::SampleInstanceID(kCount)), std::string::npos) << r.out;
    // One tenant read and the list, then a tenant read and a detail read per item: 2 + 2 * 40 =
    // 82.
    EXPECT_EQ(harness_.Service().Requests().size(), 2u + 2u * kCount);
    EXPECT_EQ(harness_.Service().ConnectionCount(), 1u) << (json ? "--json" : "table");
    EXPECT_EQ(harness_.Proxy().ConnectTargets().size(), tunnels_before + 1) << "one CONNECT for the whole run";
  }
}

// Under --json there is no progress line, so the output can be compared from its first byte to its
// last.
TEST_F(InstancesTest, ListAsJsonWritesTheFullObjectsOnly) {
  harness_.Service().Route(
      "GET", kBase, Reply::Json(200, R"({"wvmInstances":[{"wvmInstanceID":"vm-3","serverName":"db","href":"h"}]})"));
  harness_.Service().Route("GET", kBase + "/vm-3", Reply::Json(200, kFaulty));
  const RunResult r = harness_.Run({"instances", "--json"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out,
            "[\n"
            "    {\n"
            "        \"addresses\": null,\n"
            "        \"creationDate\": \"0001-01-01T00:00:00.000Z\",\n"
            "        \"diskSize\": null,\n"
            "        \"fault\": {\n"
            "            \"code\": 500,\n"
            "            \"created\": \"2026-02-03T04:05:06.000+01:00\",\n"
            "            \"message\": \"disk failed\"\n"
            "        },\n"
            "        \"imageID\": null,\n"
            "        \"memory\": 8,\n"
            "        \"networkIDs\": null,\n"
            "        \"procType\": \"dedicated\",\n"
            "        \"processors\": null,\n"
            "        \"wvmInstanceID\": \"vm-3\",\n"
            "        \"serverName\": \"db\\u003c1\\u003e\",\n"
            "        \"status\": \"ERROR\",\n"
            "        \"updatedDate\": \"0001-01-01T00:00:00.000Z\",\n"
            "        \"volumeIDs\": null\n"
            "    }\n"
            "]");

  // This reply replaces the list routed above. An empty list must give "[]" and not null, while
  // the table form still prints its progress line and headers, each header followed by three
  // spaces because no row widens a column.
  harness_.Service().Route("GET", kBase, Reply::Json(200, R"({"wvmInstances":[]})"));
  EXPECT_EQ(harness_.Run({"instances", "--json"}).out, "[]");
  const RunResult empty_table = harness_.Run({"instances"});
  EXPECT_EQ(empty_table.out,
            "Listing instances" + kProgress +
                "ID   Name   CPU Cores   Memory   Processor Type   Network   Volume   Image   Created   "
                "Status   Progress   Fault   \n");
}

// The fault rows appear only when the reply has a fault: vm-1 ends at Progress, vm-3 goes on with
// four more rows.
TEST_F(InstancesTest, DetailWithAndWithoutAFault) {
  harness_.Service().Route("GET", kBase + "/vm-1", Reply::Json(200, kWeb));
  harness_.Service().Route("GET", kBase + "/vm-3", Reply::Json(200, kFaulty));
  // The first line is a header row of two empty cells. The label column is "Processor Type" (14)
  // plus three, and the empty value column adds three more, hence 20 spaces. Values are not padded
  // to a common width.
  EXPECT_EQ(harness_.Run({"instance", "vm-1"}).out, "Getting instance vm-1" + kProgress +
                                                        "                    \n"
                                                        "ID               vm-1   \n"
                                                        "Name             web   \n"
                                                        "CPU Cores        0.5   \n"
                                                        "Memory           4   \n"
                                                        "Processor Type   shared   \n"
                                                        "Network          n-1, n-2   \n"
                                                        "Volume           -   \n"
                                                        "Image            img-1   \n"
                                                        "Created          2026-01-02T03:04:05.123Z   \n"
                                                        "Status           ACTIVE   \n"
                                                        "Progress         100   \n");
  const RunResult faulty = harness_.Run({"instance", "vm-3"});
  // Progress is missing from the reply and prints as 0. The fault has no details, yet its row
  // stays, with an empty value.
  EXPECT_NE(faulty.out.find("Progress         0   \n"
                            "Fault Code       500   \n"
                            "Fault Date       2026-02-03T04:05:06.000+01:00   \n"
                            "Fault Message    disk failed   \n"
                            "Fault Details       \n"),
            std::string::npos)
      << faulty.out;
}

// The status code alone decides the wording: the same body means "created" with 201 and "already
// exists" with 200.
TEST_F(InstancesTest, CreateTellsExistingFromCreated) {
  // The two spaces between n-1 and n-2 are deliberate: the split must not yield an empty id
  // between them, as the request body below confirms.
  const std::vector<std::string> args = {"instance-create", "web",      "--image-id",       "img-1",
                                         "--memory",        "4",        "--processors",     "0.5",
                                         "--network-ids",   "n-1  n-2", "--processor-type", "shared"};
  harness_.Service().Route("POST", kBase, Reply::Json(201, kWeb));
  const RunResult created = harness_.Run(args);
  EXPECT_EQ(created.exit_code, 0);
  // rfind with position 0 can match only at the start, so this is a prefix check; the remaining
  // detail rows are left to the detail test.
  EXPECT_EQ(
      created.out.rfind("Creating instance web" + kProgress + "Instance web created.\n                    \nID  ", 0),
      0u)
      << created.out;
  const auto requests = harness_.Service().Requests();
  // The tenant read comes first and the POST second. This is an ASSERT because requests[1] is read
  // next and would be out of range otherwise.
  ASSERT_EQ(requests.size(), 2u);
  // The body is compared byte for byte: sysType is sent as "any" though no flag gave it, the
  // volume list is sent as [] when no volumes are given, and a newline ends the body.
  EXPECT_EQ(requests[1].body,
            R"({"imageID":"img-1","memory":4,"networkIDs":["n-1","n-2"],"procType":"shared","processors":0.5,)"
            R"("serverName":"web","sysType":"any","volumeIDs":[]})"
            "\n");
  EXPECT_EQ(requests[1].Header("Content-Type"), "application/json");

  harness_.Service().Route("POST", kBase, Reply::Json(200, kWeb));
  const RunResult existing = harness_.Run(args);
  EXPECT_EQ(existing.out.rfind("Creating instance web" + kProgress +
                                   "Instance web already exists, created on 2026-01-02T03:04:05.123Z.\n",
                               0),
            0u)
      << existing.out;

  std::vector<std::string> as_json = args;
  as_json.push_back("--json");
  // The object opens the output, so neither the progress line nor the "already exists" sentence is
  // printed under --json.
  EXPECT_EQ(harness_.Run(as_json).out.rfind("{\n    \"addresses\": null,\n", 0), 0u);
}

// The three cases are a network list of blanks only, no memory and no processor type. Blanks count
// as missing, and the message names all five flags whichever one is absent.
TEST_F(InstancesTest, CreateChecksItsFlagsBeforeAnyRequest) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"instance-create", "web", "--image-id", "i", "--memory", "4", "--processors", "1",
                                 "--network-ids", "   ", "--processor-type", "shared"},
        {"instance-create", "web", "--image-id", "i", "--processors", "1", "--network-ids", "n", "--processor-type",
         "shared"},
        {"instance-create", "web", "--image-id", "i", "--memory", "4", "--processors", "1", "--network-ids", "n"}}) {
    const RunResult r = harness_.Run(args);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "FAILED\nimage-id, memory, network-id, processors, and processor-type are required.\n\n");
  }
  EXPECT_EQ(harness_.Run({"instance-create"}).out, "FAILED\nInstance name is required.\n\n");
  // Not even the tenant read may be sent, so the checks have to come before the cloud-instance
  // look-up.
  EXPECT_TRUE(harness_.Service().Requests().empty());
}

TEST_F(InstancesTest, UpdateSendsOnlyWhatWasGiven) {
  // --json is an output choice and does not count as something to update. The failure text goes to
  // standard output as plain text even with that flag.
  EXPECT_EQ(harness_.Run({"instance-update", "vm-1", "--json"}).out,
            "FAILED\nPlease pass at least one parameter to update.\n\n");
  EXPECT_EQ(harness_.Run({"instance-update"}).out, "FAILED\nInstance ID is required.\n\n");
  EXPECT_TRUE(harness_.Service().Requests().empty());

  harness_.Service().Route("PUT", kBase + "/vm-1",
                           Reply::Json(202, R"({"serverName":"web2","statusUrl":"/status/1"})"));
  const RunResult r = harness_.Run({"instance-update", "vm-1", "--name", "web2"});
  EXPECT_EQ(r.exit_code, 0);
  // The reply holds only a name and a status URL, and the URL fills the Status row. Unlike the
  // instance detail, missing numbers print as 0 and a missing processor type as empty, not as "-".
  EXPECT_EQ(r.out, "Updating instance vm-1" + kProgress +
                       "                    \n"
                       "Name             web2   \n"
                       "CPU Cores        0   \n"
                       "Processor Type      \n"
                       "Memory           0   \n"
                       "Status           /status/1   \n");
  // The last request is the PUT, as the tenant read precedes it. Flags that were not given must be
  // absent from the body, not sent as null or 0.
  EXPECT_EQ(harness_.Service().Requests().back().body, "{\"serverName\":\"web2\"}\n");
}

TEST_F(InstancesTest, ActionsDeleteAndConsole) {
  struct Case {
    std::string command;
    std::string action;
  };
  // The four commands share one path and differ only in the action word, which has to appear in
  // the body and in both output lines.
  for (const Case& c : {Case{"instance-start", "start"}, Case{"instance-stop", "stop"},
                        Case{"instance-hard-reboot", "hard-reboot"}, Case{"instance-soft-reboot", "soft-reboot"}}) {
    harness_.Service().Route("POST", kBase + "/vm-1/action", Reply::Json(200, "{}"));
    const RunResult r = harness_.Run({c.command, "vm-1"});
    EXPECT_EQ(r.exit_code, 0) << c.command;
    EXPECT_EQ(r.out, "Performing action " + c.action + " for instance vm-1" + kProgress + "OK\nAction " + c.action +
                         " complete for instance vm-1.\n");
    EXPECT_EQ(harness_.Service().Requests().back().body, "{\"action\":\"" + c.action + "\"}\n");
  }

  harness_.Service().Route("DELETE", kBase + "/vm-1", Reply::Json(200, "{}"));
  EXPECT_EQ(harness_.Run({"instance-delete", "vm-1"}).out,
            "Deleting instance vm-1" + kProgress + "OK\nInstance vm-1 is deleted.\n");

  harness_.Service().Route("POST", kBase + "/vm-1/console", Reply::Json(201, R"({"consoleURL":"https://c/1?a=b&c"})"));
  // The reply carries nothing but the URL, so the Name row shows the id given on the command line.
  EXPECT_EQ(harness_.Run({"instance-get-console", "vm-1"}).out, "Getting console for instance vm-1" + kProgress +
                                                                    "                 \n"
                                                                    "Name          vm-1   \n"
                                                                    "Console URL   https://c/1?a=b&c   \n");
  EXPECT_EQ(harness_.Run({"instance-get-console", "vm-1", "--json"}).out,
            "{\n    \"consoleURL\": \"https://c/1?a=b\\u0026c\"\n}");
}

TEST_F(InstancesTest, FailuresPrintFailedAndTheErrorText) {
  // The percent sign in the description checks that the service's text is never used as a format
  // string: "100% gone" must come out unchanged.
  harness_.Service().Route("GET", kBase + "/vm-9", Reply::Json(404, R"({"description":"100% gone","error":"nf"})"));
  const RunResult documented = harness_.Run({"instance", "vm-9"});
  EXPECT_EQ(documented.exit_code, 1);
  // The path in the message is the template with its placeholders, not the path requested, so
  // neither ci-1 nor vm-9 shows up in it.
  EXPECT_EQ(documented.out,
            "Getting instance vm-9" + kProgress +
                "FAILED\n[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}][404] "
                "wcloudWvminstancesGetNotFound  &{Description:100% gone Error:nf}\n\n");

  harness_.Service().Route("GET", kBase + "/vm-9", Reply::Json(503, "{}"));
  const RunResult undocumented = harness_.Run({"instance", "vm-9", "--json"});
  EXPECT_EQ(undocumented.exit_code, 1);
  // A 503 has no message of its own and falls back to the general text with the status number.
  // Only the start is compared. With --json the progress line is absent here too, so FAILED comes
  // first.
  EXPECT_EQ(undocumented.out.rfind("FAILED\nunknown error (status 503): ", 0), 0u) << undocumented.out;
}

TEST_F(InstancesTest, ARefusedConnectionFails) {
  // This replaces the harness's proxy with a loopback port where no listener is expected, so both
  // the tenant read and the action fail to connect.
  harness_.Env()["HTTPS_PROXY"] = "http://127.0.0.1:1";
  const RunResult r = harness_.Run({"instance-stop", "vm-1"});
  EXPECT_EQ(r.exit_code, 1);
  // The message begins with Post, so it is the action's own failure that is reported; the tenant
  // read failed before it without a word.
  EXPECT_EQ(r.out.rfind("Performing action stop for instance vm-1" + kProgress + "FAILED\nPost \"https://", 0), 0u)
      << r.out;
}

TEST_F(InstancesTest, CloudInstanceLookup) {
  // The last entry of the current region wins; an entry of another region never matches.
  harness_.Service().Route(
      "GET", kTenantPath,
      Reply::Json(200,
                  R"({"tenantID":"tenant-1","cloudInstances":[{"cloudInstanceID":"ci-a","region":"WDC-VORN"},)"
                  R"({"cloudInstanceID":"ci-x","region":"DAL"},{"cloudInstanceID":"ci-b","region":"WDC-VORN"}]})"));
  // The result is ignored because no action route exists for ci-b; only the path that was asked
  // for matters. Of ci-a, ci-x and ci-b, the first and last are in the current region, so ci-b is
  // used.
  harness_.Run({"instance-start", "vm-1"});
  EXPECT_EQ(harness_.Service().Requests().back().target, "/wcloud/v1/cloud-instances/ci-b/wvm-instances/vm-1/action");

  // No match, or a failed tenant read, gives an empty cloud-instance id and no message.
  harness_.Service().Route("GET", kTenantPath, Reply::Json(500, "{}"));
  // With an empty id the path has two slashes in a row, and the route must be spelt the same way
  // for the command to succeed.
  harness_.Service().Route("POST", "/wcloud/v1/cloud-instances//wvm-instances/vm-1/action", Reply::Json(200, "{}"));
  const RunResult r = harness_.Run({"instance-start", "vm-1"});
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(harness_.Service().Requests().back().target, "/wcloud/v1/cloud-instances//wvm-instances/vm-1/action");
}

TEST_F(InstancesTest, ProductionEndpointFromTheTargetedRegion) {
  // Without this variable the host is formed from the region the user has targeted, here us-south.
  harness_.Env().erase("WCLOUD_REGION");
  harness_.Run({"instance-stop", "vm-1"});
  // The outcome of the run does not matter, since the proxy records the host asked for. The ASSERT
  // keeps front() from being called on an empty list.
  ASSERT_FALSE(harness_.Proxy().ConnectTargets().empty());
  EXPECT_EQ(harness_.Proxy().ConnectTargets().front(), "us-south.wendric-iaas.cloud.example:443");
}

TEST_F(InstancesTest, TraceAndDebugDumpsHideTheToken) {
  harness_.Service().Route("GET", kBase + "/vm-1", Reply::Json(200, kWeb));
  // Each variable is tried by itself. DEBUG is set to "0" on purpose: it turns the dump on all the
  // same.
  for (const auto& [name, value] : {std::pair{"RUZIRUZIDARE_TRACE", "true"}, std::pair{"DEBUG", "0"}}) {
    harness_.Env()[name] = value;
    const RunResult r = harness_.Run({"instance", "vm-1", "--json"});
    // Removed before the checks, so that the second pass sees DEBUG alone and cannot succeed
    // because of the first variable.
    harness_.Env().erase(name);
    EXPECT_EQ(r.exit_code, 0) << name;
    EXPECT_NE(r.err.find("GET /wcloud/v1/cloud-instances/ci-1/wvm-instances/vm-1 HTTP/1.1"), std::string::npos)
        << name << "\n"
        << r.err;
    EXPECT_NE(r.err.find("Authorization: [PRIVATE DATA HIDDEN]"), std::string::npos) << name;
    EXPECT_EQ(r.err.find(kToken), std::string::npos) << name << ": the token must never be shown";
    EXPECT_EQ(r.out.rfind("{\n    \"addresses\"", 0), 0u) << name << ": standard output keeps only the JSON";
  }
}

TEST_F(InstancesTest, ATimeOutShowsTheTranslatedMessage) {
  std::string config = LoggedInHostConfig();
  // The new member goes in before the last two characters, which works only while the
  // configuration ends in its closing brace and a single newline next to it. The leading comma
  // joins it to the member before.
  config.insert(config.size() - 2, ",\n  \"HTTPTimeout\": 1");
  harness_.WriteHostConfig(config);
  Reply slow = Reply::Json(200, kWeb);
  // The delay has to be longer than the timeout set above, or the reply would arrive and the
  // command would succeed.
  slow.delay = support::kSilentReplyDelay;
  harness_.Service().Route("GET", kBase + "/vm-1", slow);
  // On a busy machine the tenant read can outlast the one-second timeout too;
  // its failure leaves the cloud-instance id empty, and that request times out
  // the same way, so the output does not depend on the machine's speed.
  harness_.Service().Route("GET", "/wcloud/v1/cloud-instances//wvm-instances/vm-1", slow);
  const RunResult r = harness_.Run({"instance", "vm-1"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "Getting instance vm-1" + kProgress +
                       "FAILED\nTimed out trying to connect to Veltrom Cloud Wendric Infrastructure Service.\n\n");
}

}  // namespace
}  // namespace wi::tests::e2e

namespace wi::tests::e2e {
namespace {

// A German user: the progress line, the table headers and a result line with
// two placeholders in German, the values in their places. The texts are
// written here as a German reader expects them, not taken from the message file.
TEST_F(InstancesTest, GermanLocaleTranslatesProgressHeadersAndResults) {
  std::string config = LoggedInHostConfig();
  config.insert(config.size() - 2, ",\n  \"Locale\": \"de_DE\"");
  harness_.WriteHostConfig(config);
  harness_.Service().Route(
      "GET", kBase, Reply::Json(200, R"({"wvmInstances":[{"wvmInstanceID":"vm-1","serverName":"web","href":"h1"}]})"));
  harness_.Service().Route("GET", kBase + "/vm-1", Reply::Json(200, kWeb));
  const RunResult list = harness_.Run({"instances"});
  EXPECT_EQ(list.exit_code, 0) << list.err;
  // Column widths count characters, not UTF-8 bytes: "Datenträger" is 11 characters, so its column
  // is 14 wide although the ä takes two bytes. The Fault header stays in English, and the
  // service's own values, such as ACTIVE and shared, are not translated.
  EXPECT_EQ(list.out,
            "Instanzen werden unter dem Konto Demo Account als Benutzer user@example.com aufgelistet...\n"
            "ID     Name   CPU-Kerne   Hauptspeicher   Prozessortyp   Netz       Datenträger   Image   Erstellt        "
            "           Status   Fortschritt   Fault   \n"
            "vm-1   web    0.5         4               shared         n-1, n-2   -             img-1   "
            "2026-01-02T03:04:05.123Z   ACTIVE   100           -   \n");

  harness_.Service().Route("POST", kBase + "/vm-1/action", Reply::Json(200, "{}"));
  const RunResult action = harness_.Run({"instance-start", "vm-1"});
  EXPECT_EQ(action.exit_code, 0) << action.err;
  // Only the first and last lines are compared, leaving the line between them open. The action
  // word "start" is a value filled into the sentence and stays as it is in German.
  EXPECT_TRUE(action.out.starts_with(
      "Aktion start wird für Instanz vm-1 unter dem Konto Demo Account als Benutzer user@example.com ausgeführt...\n"))
      << action.out;
  EXPECT_TRUE(action.out.ends_with("\nAktion start für Instanz vm-1 abgeschlossen.\n")) << action.out;
}

}  // namespace
}  // namespace wi::tests::e2e

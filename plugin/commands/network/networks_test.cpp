/*
 * Drives the network commands from a parsed command line to the captured terminal text, against a
 * fake service that answers routed requests and records them. A test routes its replies, runs a
 * method through Run or RunOn, then compares the output, the error output and the recorded
 * requests. The sample replies are paired with the exact detail and JSON texts expected for them,
 * so a change of layout means changing those texts too. Tests that run several commands give the
 * runs separate captured UIs, so that each output can be compared from its start.
 */
#include "plugin/commands/network/networks.h"

#include <gtest/gtest.h>

#include "platform/cli/exit_error.h"
#include "plugin/metadata/testing/parse_for.h"
#include "plugin/utils/progress.h"
#include "plugin/utils/testing/service_fixture.h"

namespace wi::plugin::commands::network {
namespace {

using metadata::testing::ParseFor;
using platform::cli::ParsedCommandLine;
using tests::support::Reply;

// The instance id in this path has to agree with the one in the tenant reply, from which the
// commands take their cloud instance.
constexpr const char* kBase = "/wcloud/v1/cloud-instances/ci-1/networks";
// At("") is the path of the list itself, At("/n-1") that of one network.
std::string At(const std::string& rest) { return std::string(kBase) + rest; }
// Written the way Wire() spells a request: method, blank, path. The commands read the tenant
// before each operation, so this entry appears between the operations as well.
constexpr const char* kTenantRead = "GET /wcloud/v1/tenants/tenant-1";

// Fills all eight columns and holds two ranges and two DNS servers, so the joining of both lists
// shows in the output.
constexpr const char* kPrivate = R"({"networkID":"n-1","name":"private","type":"vlan","vlanID":10,
    "cidr":"10.0.0.0/24","dnsServers":["1.1.1.1","8.8.8.8"],"gateway":"10.0.0.1","ipAddressRanges":[
    {"startingIPAddress":"10.0.0.2","endingIPAddress":"10.0.0.9"},
    {"startingIPAddress":"10.0.0.20","endingIPAddress":"10.0.0.30"}]})";
// Has no VLAN id, gateway or DNS list, and its range list is empty. The angle brackets in the name
// must reach the table unchanged.
constexpr const char* kBare = R"({"networkID":"n-3","name":"bare <3>","type":"vxlan","cidr":"192.168.1.0/24",
    "ipAddressRanges":[]})";

// The first line is an empty header row: 10 blanks for the widest label "CIDR Block", 3 between
// the columns and 3 at the end, 16 in all. The other rows end in 3 blanks too, which an editor
// that trims line ends would break.
constexpr const char* kPrivateDetail =
    "                \n"
    "ID           n-1   \n"
    "Name         private   \n"
    "Type         vlan   \n"
    "VLAN         10   \n"
    "CIDR Block   10.0.0.0/24   \n"
    "IP Range     [10.0.0.2       10.0.0.9       ][10.0.0.20      10.0.0.30      ]   \n"
    "Gateway      10.0.0.1   \n"
    "DNS          1.1.1.1, 8.8.8.8   \n";

// The keys come in alphabetical order, not in the order of kPrivate, indented by four blanks per
// level and without a newline at the end.
constexpr const char* kPrivateJSON = R"({
    "cidr": "10.0.0.0/24",
    "dnsServers": [
        "1.1.1.1",
        "8.8.8.8"
    ],
    "gateway": "10.0.0.1",
    "ipAddressRanges": [
        {
            "endingIPAddress": "10.0.0.9",
            "startingIPAddress": "10.0.0.2"
        },
        {
            "endingIPAddress": "10.0.0.30",
            "startingIPAddress": "10.0.0.20"
        }
    ],
    "name": "private",
    "networkID": "n-1",
    "type": "vlan",
    "vlanID": 10
})";

// Adds to the service fixture a way to run a command through a pointer to its method, and the
// routes and checks that several tests share.
class NetworksTest : public utils::testing::ServiceFixture {
 protected:
  using Method = error (Networks::*)(const ParsedCommandLine&);

  error Run(Method method, const ParsedCommandLine& command_line) { return RunOn(ui, method, command_line); }
  // Makes a new command object for each run on the UI handed in, while the context stays the same
  // for all runs of a test.
  error RunOn(utils::testing::CapturedUI& on, Method method, const ParsedCommandLine& command_line) {
    Networks networks = NewNetworks(on.ui(), context);
    return (networks.*method)(command_line);
  }
  static void ExpectFailed(const error& err) {
    auto* exit = platform::errors::As<platform::cli::ExitError>(err);
    // A fatal assertion returns from this helper only, which is enough to keep the null pointer
    // from being read below; the calling test goes on.
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->ExitCode(), 1);
  }
  // Three references, of which n-2 is listed but answers 404 on its own path. The list gives n-3
  // the VLAN id 12 while its own record has none, so the table reveals which of the two replies it
  // was built from.
  void RouteList() {
    service.Route("GET", kBase, Reply::Json(200, R"({"networks":[
        {"href":"/1","networkID":"n-1","name":"private","type":"vlan","vlanID":10},
        {"href":"/2","networkID":"n-2","name":"gone","type":"vlan","vlanID":11},
        {"href":"/3","networkID":"n-3","name":"bare","type":"vxlan","vlanID":12}]})"));
    service.Route("GET", At("/n-1"), Reply::Json(200, kPrivate));
    service.Route("GET", At("/n-2"), Reply::Json(404, R"({"error":"not found"})"));
    service.Route("GET", At("/n-3"), Reply::Json(200, kBare));
  }
  // The one operation request besides the tenant reads.
  tests::support::RecordedRequest OnlyOperation() const {
    const auto operations = Operations();
    EXPECT_EQ(operations.size(), 1u);
    // An empty request replaces a missing one, so the caller's comparisons fail normally and
    // front() is not called on an empty vector.
    return operations.empty() ? tests::support::RecordedRequest{} : operations.front();
  }
};

TEST_F(NetworksTest, ListShowsTheReadableNetworksAndWarnsAboutTheOthers) {
  RouteList();
  // The stray word does no harm, because List doesn't check its arguments.
  EXPECT_EQ(Run(&Networks::List, ParseFor("networks", {"ignored"})), nullptr);
  // Two ranges take 2 * (1 + 15 + 15 + 1) = 64 characters, which sets the width of the IP Range
  // column; for n-3 the cell is blank over that whole width. Its VLAN shows "-" and not 12, so the
  // row comes from the network's own record. Without --json the warning stands in the normal
  // output, before the table.
  EXPECT_EQ(ui.Out(),
            "Listing networks under account Acme Corp as user user@example.com...\n"
            "Unable to fetch details for network n-2\n"
            "ID    Name       Type    VLAN   CIDR Block       IP Range                                                 "
            "          Gateway    DNS   \n"
            "n-1   private    vlan    10     10.0.0.0/24      [10.0.0.2       10.0.0.9       ][10.0.0.20      "
            "10.0.0.30      ]   10.0.0.1   1.1.1.1, 8.8.8.8   \n"
            "n-3   bare <3>   vxlan   -      192.168.1.0/24                                                            "
            "                     -   \n");
  EXPECT_EQ(ui.Err(), "");
  // Four operations with a tenant read before each make eight requests. The order also shows that
  // the networks are read one after the other in list order, and that the failure of n-2 doesn't
  // stop the reading of n-3.
  EXPECT_EQ(Wire(), (std::vector<std::string>{kTenantRead, "GET " + At(""), kTenantRead, "GET " + At("/n-1"),
                                              kTenantRead, "GET " + At("/n-2"), kTenantRead, "GET " + At("/n-3")}));
  ExpectTenantReadBeforeEachRequest();
}

TEST_F(NetworksTest, ListJSONWritesTheKeptNetworksAndTheWarningsOnTheErrorOutput) {
  RouteList();
  // Takes the place of the route set by RouteList, so n-3 fails too: a 500 on a single network is
  // a warning just as a 404 is.
  service.Route("GET", At("/n-3"), Reply::Json(500, "{}"));
  // With --json the warnings move to the error output, which leaves the normal output as one
  // parseable array.
  EXPECT_EQ(Run(&Networks::List, ParseFor("networks", {"--json"})), nullptr);
  // The object sits one level deep in the array, so each line after its first gets four more
  // blanks.
  std::string indented;
  for (char c : std::string(kPrivateJSON)) {
    indented += c;
    if (c == '\n') indented += "    ";
  }
  EXPECT_EQ(ui.Out(), "[\n    " + indented + "\n]");
  EXPECT_EQ(ui.Err(),
            "Unable to fetch details for network n-2\n"
            "Unable to fetch details for network n-3\n");
}

TEST_F(NetworksTest, AnEmptyListGivesTheHeaderRowOrAnEmptyArray) {
  service.Route("GET", kBase, Reply::Json(200, R"({"networks":[]})"));
  EXPECT_EQ(Run(&Networks::List, ParseFor("networks", {})), nullptr);
  EXPECT_EQ(ui.Out(),
            "Listing networks under account Acme Corp as user user@example.com...\n"
            "ID   Name   Type   VLAN   CIDR Block   IP Range   Gateway   DNS   \n");
  // A second UI is needed here, as ui already holds the table text of the first run.
  utils::testing::CapturedUI json_ui;
  EXPECT_EQ(RunOn(json_ui, &Networks::List, ParseFor("networks", {"--json"})), nullptr);
  EXPECT_EQ(json_ui.Out(), "[]");
}

TEST_F(NetworksTest, AListEntryWithoutAnIdIsWarnedAboutAndNeverRequested) {
  // One entry is null and the other has no id; each is warned about with "-" in the place of the
  // id.
  service.Route("GET", kBase, Reply::Json(200, R"({"networks":[null,{"href":"/x","name":"x"}]})"));
  EXPECT_EQ(Run(&Networks::List, ParseFor("networks", {"--json"})), nullptr);
  EXPECT_EQ(ui.Out(), "[]");
  EXPECT_EQ(ui.Err(), "Unable to fetch details for network -\nUnable to fetch details for network -\n");
  // The tenant read and the list request are all there is: neither entry led to a request for a
  // network.
  EXPECT_EQ(Wire().size(), 2u);
}

TEST_F(NetworksTest, AFailedListWritesItsBlockThenTheError) {
  service.Route("GET", kBase, Reply::Json(500, R"({"description":"down"})"));
  ExpectFailed(Run(&Networks::List, ParseFor("networks", {})));
  // The block names the failed command on the error output, while the service's error goes to the
  // normal output below the progress line.
  EXPECT_EQ(ui.Err(), "FAILED\nFailed to list networks.\n\n");
  // The path in the error is the template with its placeholder, not the path that was requested.
  EXPECT_EQ(ui.Out(),
            "Listing networks under account Acme Corp as user user@example.com...\n"
            "FAILED\n[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/networks][500] "
            "wcloudNetworksGetallInternalServerError  &{Description:down Error:}\n\n");
}

TEST_F(NetworksTest, GetShowsTheDetailTable) {
  service.Route("GET", At("/n-1"), Reply::Json(200, kPrivate));
  EXPECT_EQ(Run(&Networks::Get, ParseFor("network", {"n-1"})), nullptr);
  EXPECT_EQ(ui.Out(),
            std::string("Getting Network n-1 under account Acme Corp as user user@example.com...\n") + kPrivateDetail);
  EXPECT_EQ(Wire(), (std::vector<std::string>{kTenantRead, "GET " + At("/n-1")}));
  ExpectTenantReadBeforeEachRequest();
}

TEST_F(NetworksTest, GetOfASparseNetwork) {
  // With only the id in the reply, name, type, VLAN, CIDR and DNS show "-". IP Range stays blank
  // because IPRangesText gives empty text without ranges, and Gateway because its column returns
  // the text as it is.
  service.Route("GET", At("/n-3"), Reply::Json(200, R"({"networkID":"n-3"})"));
  EXPECT_EQ(Run(&Networks::Get, ParseFor("network", {"n-3"})), nullptr);
  EXPECT_EQ(ui.Out(),
            "Getting Network n-3 under account Acme Corp as user user@example.com...\n"
            "                \n"
            "ID           n-3   \n"
            "Name         -   \n"
            "Type         -   \n"
            "VLAN         -   \n"
            "CIDR Block   -   \n"
            "IP Range        \n"
            "Gateway         \n"
            "DNS          -   \n");
}

TEST_F(NetworksTest, GetJSONHasNoProgressLine) {
  service.Route("GET", At("/n-1"), Reply::Json(200, kPrivate));
  EXPECT_EQ(Run(&Networks::Get, ParseFor("network", {"n-1", "--json"})), nullptr);
  // Compared as a whole, so a progress line or a trailing newline would fail the test.
  EXPECT_EQ(ui.Out(), kPrivateJSON);
}

TEST_F(NetworksTest, GetFailsWithoutABlockOfItsOwn) {
  service.Route("GET", At("/n-9"), Reply::Json(404, R"({"description":"no such network","error":"nf"})"));
  ExpectFailed(Run(&Networks::Get, ParseFor("network", {"n-9"})));
  // Get passes no failure line to FinishWithObject, hence nothing on the error output; the failed
  // list and the failed update do write a block there.
  EXPECT_EQ(ui.Err(), "");
  EXPECT_EQ(ui.Out(),
            "Getting Network n-9 under account Acme Corp as user user@example.com...\n"
            "FAILED\n[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/networks/{network_id}][404] "
            "wcloudNetworksGetNotFound  &{Description:no such network Error:nf}\n\n");
}

TEST_F(NetworksTest, ProgressLinesColourTheIdExceptInTheDetail) {
  // Made before the expected texts, so that the Entity calls in them run under the same colour
  // setting as the commands.
  sdk::ostrix::terminal::testing::ScopedColors on(true);
  const std::string account =
      " under account " + utils::Entity("Acme Corp") + " as user " + utils::Entity("user@example.com") + "...\n";
  service.Route("GET", At("/n-1"), Reply::Json(200, kPrivate));
  service.Route("DELETE", At("/n-1"), Reply::Json(200, "{}"));
  service.Route("PUT", At("/n-1"), Reply::Json(200, kPrivate));
  // Create runs last in the table and needs a 201 with a full record to end without an error.
  service.Route("POST", kBase, Reply::Json(201, kPrivate));
  const struct {
    Method method;
    ParsedCommandLine line;
    std::string progress;
  } cases[] = {
      {&Networks::Get, ParseFor("network", {"n-1"}), "Getting Network n-1" + account},
      {&Networks::Delete, ParseFor("network-delete", {"n-1"}), "Deleting network " + utils::Entity("n-1") + account},
      {&Networks::Set, ParseFor("network-update", {"n-1", "--name", "x"}),
       "Updating network " + utils::Entity("n-1") + account},
      {&Networks::Create,
       ParseFor("network-create", {"private", "--cidr-block", "c", "--ip-range", "a-b", "--network-type", "vlan"}),
       "Creating network " + utils::Entity("private") + account},
  };
  for (const auto& c : cases) {
    utils::testing::CapturedUI own;
    EXPECT_EQ(RunOn(own, c.method, c.line), nullptr);
    // Only the start is compared, since the commands go on to print a table or a closing line
    // after it.
    EXPECT_EQ(own.Out().substr(0, c.progress.size()), c.progress);
  }
}

TEST_F(NetworksTest, ArgumentRuleFailsBeforeAnyRequest) {
  const struct {
    const char* name;
    Method method;
    const char* message;
  } commands[] = {
      {"network", &Networks::Get, "Network ID is required"},
      {"network-delete", &Networks::Delete, "Network id is required"},
      {"network-update", &Networks::Set, "Network id is required"},
      {"network-create", &Networks::Create, "Network name is required."},
  };
  for (const auto& command : commands) {
    // One argument too few and one too many: both break the rule and give the same message.
    for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"a", "b"}}) {
      utils::testing::CapturedUI own;
      ExpectFailed(RunOn(own, command.method, ParseFor(command.name, args)));
      EXPECT_EQ(own.Out(), std::string("FAILED\n") + command.message + "\n\n") << command.name;
    }
  }
  // Not even a tenant read was sent, so the argument is checked before the request parameters are
  // built.
  EXPECT_TRUE(service.Requests().empty());
}

// The command line of network-create with the three required flags; the
// words in extra come last and so win over the flags of the same name.
ParsedCommandLine CreateLine(std::vector<std::string> extra = {}) {
  std::vector<std::string> words = {"N",    "--cidr-block", "192.168.0.0/24",           "--network-type",
                                    "vlan", "--ip-range",   "192.168.0.10-192.168.0.20"};
  words.insert(words.end(), extra.begin(), extra.end());
  return ParseFor("network-create", words);
}

// Compares the exact body sent for the smallest command line, for one with all flags, and for
// lists made of separators or blanks only. The DNS list is sent as [] when there is nothing in it,
// whereas a range list without ranges is sent as null.
TEST_F(NetworksTest, CreateBodies) {
  const struct {
    std::vector<std::string> extra;
    std::string body;
  } cases[] = {
      // the minimal body: dnsServers an empty list, no gateway key
      {{},
       R"({"cidr":"192.168.0.0/24","dnsServers":[],"ipAddressRanges":[{"endingIPAddress":"192.168.0.20",)"
       R"("startingIPAddress":"192.168.0.10"}],"name":"N","type":"vlan"})"},
      // every flag; the type goes as typed
      {{"--dns-servers", " 1.1.1.1    8.8.8.8 ", "--gateway", "192.168.0.1", "--network-type", "VXLAN <x>",
        "--ip-range", "a-b,,c-d,"},
       R"({"cidr":"192.168.0.0/24","dnsServers":["1.1.1.1","8.8.8.8"],"gateway":"192.168.0.1","ipAddressRanges":[)"
       R"({"endingIPAddress":"b","startingIPAddress":"a"},{"endingIPAddress":"d","startingIPAddress":"c"}],)"
       R"("name":"N","type":"VXLAN <x>"})"},
      // commas only: no range, the list is null; a blank DNS list is empty
      {{"--ip-range", ",,", "--dns-servers", "  "},
       R"({"cidr":"192.168.0.0/24","dnsServers":[],"ipAddressRanges":null,"name":"N","type":"vlan"})"},
  };
  for (const auto& c : cases) {
    // OnlyOperation expects a single operation, so the requests recorded for the previous case
    // have to go; the tenant reply and the route are then set up anew.
    service.Reset();
    TenantReply(R"({"cloudInstances":[{"cloudInstanceID":"ci-1","href":"/h","region":"WDC-VORN"}]})");
    service.Route("POST", kBase, Reply::Json(201, kPrivate));
    utils::testing::CapturedUI own;
    EXPECT_EQ(RunOn(own, &Networks::Create, CreateLine(c.extra)), nullptr);
    const auto request = OnlyOperation();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, kBase);
    // Compared as text, so key order counts, and so does the newline that ends the body on the
    // wire.
    EXPECT_EQ(request.body, c.body + "\n");
    ExpectTenantReadBeforeEachRequest();
  }
}

TEST_F(NetworksTest, CreateTellsAnExistingNetworkFromANewOne) {
  const struct {
    int status;
    const char* line;
  } cases[] = {{201, "Network N created.\n"}, {200, "Network N already exists.\n"}};
  // The reply body is the same in both cases, so the status alone decides between the two lines.
  for (const auto& c : cases) {
    service.Route("POST", kBase, Reply::Json(c.status, kPrivate));
    utils::testing::CapturedUI own;
    EXPECT_EQ(RunOn(own, &Networks::Create, CreateLine()), nullptr);
    EXPECT_EQ(own.Out(), std::string("Creating network N under account Acme Corp as user user@example.com...\n") +
                             c.line + kPrivateDetail);
    EXPECT_EQ(own.Err(), "");
    // With --json neither line is written, and both statuses give the same output.
    utils::testing::CapturedUI json;
    EXPECT_EQ(RunOn(json, &Networks::Create, CreateLine({"--json"})), nullptr);
    EXPECT_EQ(json.Out(), kPrivateJSON) << c.status;
  }
}

TEST_F(NetworksTest, CreateFailsWithoutABlockOfItsOwn) {
  service.Route("POST", kBase, Reply::Json(409, R"({"description":"duplicate name"})"));
  ExpectFailed(Run(&Networks::Create, CreateLine()));
  // Like Get, Create adds no failure line of its own.
  EXPECT_EQ(ui.Err(), "");
  // Looks at the end only, because the progress line comes before the error.
  EXPECT_TRUE(
      ui.Out().ends_with("FAILED\n[POST /wcloud/v1/cloud-instances/{cloud_instance_id}/networks][409] "
                         "wcloudNetworksPostConflict  &{Description:duplicate name Error:}\n\n"))
      << ui.Out();
}

TEST_F(NetworksTest, CreateChecksFailBeforeTheProgressLineAndAnyRequest) {
  const std::string required = "FAILED\ncidr, ip-range, and network-type are required.\n\n";
  const std::string range =
      "FAILED\nError while updating network: provide a range of IP addresses \"startIP-endIP\".\n\n";
  // CreateLine starts from valid flags, so a case spoils just the values it names. The last one
  // spoils two, an empty CIDR and a malformed range, and gets the message for required flags, as
  // that check runs first.
  const struct {
    std::vector<std::string> extra;
    std::string out;
  } cases[] = {
      {{"--cidr-block", ""}, required},           {{"--ip-range", ""}, required},
      {{"--network-type", ""}, required},         {{"--ip-range", "192.168.0.10"}, range},
      {{"--ip-range", "a-b-c"}, range},           {{"--ip-range", "a-b,c"}, range},
      {{"--ip-range", "a-b-c", "--json"}, range}, {{"--cidr-block", "", "--ip-range", "bad"}, required},
  };
  for (const auto& c : cases) {
    utils::testing::CapturedUI own;
    ExpectFailed(RunOn(own, &Networks::Create, CreateLine(c.extra)));
    // Full equality shows that no progress line was written ahead of the failure.
    EXPECT_EQ(own.Out(), c.out);
  }
  EXPECT_TRUE(service.Requests().empty());
}

TEST_F(NetworksTest, DeleteSaysOKAndTheIdUncoloured) {
  sdk::ostrix::terminal::testing::ScopedColors on(true);
  // An empty reply body is as good as the "{}" used in the next test; the success doesn't depend
  // on its content.
  service.Route("DELETE", At("/n-1"), Reply::Json(200, ""));
  EXPECT_EQ(Run(&Networks::Delete, ParseFor("network-delete", {"n-1"})), nullptr);
  // Colours are on, yet the id is plain here: Delete passes it to this line without Entity, unlike
  // in its progress line.
  EXPECT_TRUE(ui.Out().ends_with("Network ID n-1 is deleted.\n")) << ui.Out();
  EXPECT_EQ(Wire(), (std::vector<std::string>{kTenantRead, "DELETE " + At("/n-1")}));
  // The deletion is sent without a body.
  EXPECT_EQ(OnlyOperation().body, "");
}

TEST_F(NetworksTest, DeleteLines) {
  service.Route("DELETE", At("/n-1"), Reply::Json(200, "{}"));
  EXPECT_EQ(Run(&Networks::Delete, ParseFor("network-delete", {"n-1"})), nullptr);
  EXPECT_EQ(ui.Out(),
            "Deleting network n-1 under account Acme Corp as user user@example.com...\n"
            "OK\n"
            "Network ID n-1 is deleted.\n");
}

// The progress line is written before the request, so it stays on the screen above the error even
// though nothing was deleted. The block with the command's own failure line goes to the error
// output.
TEST_F(NetworksTest, AFailedDeleteWritesItsBlockAfterTheProgressLine) {
  service.Route("DELETE", At("/n-1"), Reply::Json(410, R"({"description":"already gone","error":"gone"})"));
  ExpectFailed(Run(&Networks::Delete, ParseFor("network-delete", {"n-1"})));
  EXPECT_EQ(ui.Err(), "FAILED\nFailed to delete network.\n\n");
  EXPECT_EQ(ui.Out(),
            "Deleting network n-1 under account Acme Corp as user user@example.com...\n"
            "FAILED\n[DELETE /wcloud/v1/cloud-instances/{cloud_instance_id}/networks/{network_id}][410] "
            "wcloudNetworksDeleteGone  &{Description:already gone Error:gone}\n\n");
}

// The two lists appear as null when they aren't given, while name and gateway vanish from the body
// altogether. This differs from Create, which sends an empty DNS list.
TEST_F(NetworksTest, UpdateBodiesHoldOnlyWhatWasGiven) {
  const struct {
    std::vector<std::string> flags;
    std::string body;
  } cases[] = {
      {{"--name", "renamed"}, R"({"dnsServers":null,"ipAddressRanges":null,"name":"renamed"})"},
      {{"--dns-servers", "1.1.1.1     8.8.8.8"}, R"({"dnsServers":["1.1.1.1","8.8.8.8"],"ipAddressRanges":null})"},
      {{"--gateway", "10.0.0.1"}, R"({"dnsServers":null,"gateway":"10.0.0.1","ipAddressRanges":null})"},
      {{"--ip-range", "1-2,3-4"},
       R"({"dnsServers":null,"ipAddressRanges":[{"endingIPAddress":"2","startingIPAddress":"1"},)"
       R"({"endingIPAddress":"4","startingIPAddress":"3"}]})"},
      // given, but of empty items only: counts as given, sends no range
      {{"--ip-range", ","}, R"({"dnsServers":null,"ipAddressRanges":null})"},
      // a blank DNS list beside a name is left out
      {{"--name", "n", "--dns-servers", "   "}, R"({"dnsServers":null,"ipAddressRanges":null,"name":"n"})"},
      {{"--name", "n", "--dns-servers", "d", "--gateway", "g", "--ip-range", "a-b", "--json"},
       R"({"dnsServers":["d"],"gateway":"g","ipAddressRanges":[{"endingIPAddress":"b","startingIPAddress":"a"}],)"
       R"("name":"n"})"},
  };
  for (const auto& c : cases) {
    // As in CreateBodies, each case starts with no recorded requests, or OnlyOperation would count
    // those of earlier cases.
    service.Reset();
    TenantReply(R"({"cloudInstances":[{"cloudInstanceID":"ci-1","href":"/h","region":"WDC-VORN"}]})");
    service.Route("PUT", At("/n-1"), Reply::Json(200, kPrivate));
    std::vector<std::string> words = {"n-1"};
    words.insert(words.end(), c.flags.begin(), c.flags.end());
    utils::testing::CapturedUI own;
    EXPECT_EQ(RunOn(own, &Networks::Set, ParseFor("network-update", words)), nullptr);
    // A single PUT is all that is sent: the update doesn't read the network first.
    const auto request = OnlyOperation();
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.target, At("/n-1"));
    EXPECT_EQ(request.body, c.body + "\n");
    ExpectTenantReadBeforeEachRequest();
  }
}

// An update has no closing line such as "created" or "deleted"; the record returned by the service
// is shown in its place.
TEST_F(NetworksTest, UpdateShowsOnlyTheDetailOrOnlyTheJSON) {
  service.Route("PUT", At("/n-1"), Reply::Json(200, kPrivate));
  EXPECT_EQ(Run(&Networks::Set, ParseFor("network-update", {"n-1", "--name", "private"})), nullptr);
  EXPECT_EQ(ui.Out(),
            std::string("Updating network n-1 under account Acme Corp as user user@example.com...\n") + kPrivateDetail);
  utils::testing::CapturedUI json;
  EXPECT_EQ(RunOn(json, &Networks::Set, ParseFor("network-update", {"n-1", "--name", "private", "--json"})), nullptr);
  // The progress line is gone as well with --json, so the output is the bare object.
  EXPECT_EQ(json.Out(), kPrivateJSON);
}

TEST_F(NetworksTest, UpdateNeedsOneParameterAndGoodRangesBeforeAnyRequest) {
  const std::string none = "FAILED\nPlease pass at least one parameter to update.\n\n";
  const std::string range =
      "FAILED\nError while updating network: provide a range of IP addresses \"startIP-endIP\".\n\n";
  // The blank DNS text splits into no words and so counts as not given, and --json alone is no
  // change. In the last two cases something was given, but a malformed range stops the update even
  // beside a good name.
  const struct {
    std::vector<std::string> flags;
    std::string out;
  } cases[] = {
      {{}, none},
      {{"--json"}, none},
      {{"--dns-servers", " \t "}, none},
      {{"--name", ""}, none},
      {{"--name", "n", "--ip-range", "10.0.0.1"}, range},
      {{"--ip-range", "a-b-c", "--json"}, range},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words = {"n-1"};
    words.insert(words.end(), c.flags.begin(), c.flags.end());
    utils::testing::CapturedUI own;
    ExpectFailed(RunOn(own, &Networks::Set, ParseFor("network-update", words)));
    // Full equality again: the failure comes without a progress line, with or without --json.
    EXPECT_EQ(own.Out(), c.out);
  }
  // Covers all cases above at once, since the recorded requests are not reset between them.
  EXPECT_TRUE(service.Requests().empty());
}

TEST_F(NetworksTest, AFailedUpdateWritesItsBlock) {
  service.Route("PUT", At("/n-1"), Reply::Json(422, R"({"description":"bad range"})"));
  // "b-a" passes the local check, which only counts dashes and compares no addresses, so the
  // request goes out and the refusal comes from the service.
  ExpectFailed(Run(&Networks::Set, ParseFor("network-update", {"n-1", "--ip-range", "b-a"})));
  // This block comes from the failure line that Set passes to FinishWithObject.
  EXPECT_EQ(ui.Err(), "FAILED\nFailed to update network.\n\n");
  EXPECT_TRUE(
      ui.Out().ends_with("FAILED\n[PUT /wcloud/v1/cloud-instances/{cloud_instance_id}/networks/{network_id}]"
                         "[422] wcloudNetworksPutUnprocessableEntity  &{Description:bad range Error:}\n\n"))
      << ui.Out();
}

}  // namespace
}  // namespace wi::plugin::commands::network

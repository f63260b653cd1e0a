// The network commands end to end: the built plug-in against the local HTTPS
// test service through the proxy, with the exact requests and output.

#include <gtest/gtest.h>

#include "tests/e2e/plugin_harness.h"

namespace wi::tests::e2e {
namespace {

using support::Reply;
using support::RunResult;

// The list and the create use this path as it is; the detail, update and delete append "/" and the
// network ID.
const std::string kNetworksPath = "/wcloud/v1/cloud-instances/ci-1/networks";

// A network with all its fields set, including two DNS servers and two ranges, so that joined and
// repeated values show up in the output.
const char kPrivate[] = R"({"networkID":"net-1","name":"private","type":"vlan","vlanID":10,"cidr":"10.0.0.0/24",)"
                        R"("dnsServers":["1.1.1.1","8.8.8.8"],"gateway":"10.0.0.1","ipAddressRanges":[)"
                        R"({"startingIPAddress":"10.0.0.2","endingIPAddress":"10.0.0.9"},)"
                        R"({"startingIPAddress":"10.0.0.20","endingIPAddress":"10.0.0.30"}]})";
// The sparse counterpart: no VLAN, DNS servers or gateway, and an empty range list. The "<3>" in
// its name shows whether output is escaped.
const char kPublic[] =
    R"({"networkID":"net-3","name":"pub<3>","type":"vxlan","cidr":"192.168.1.0/24","ipAddressRanges":[]})";

const char kPrivateDetail[] =
    "                \n"
    "ID           net-1   \n"
    "Name         private   \n"
    "Type         vlan   \n"
    "VLAN         10   \n"
    "CIDR Block   10.0.0.0/24   \n"
    "IP Range     [10.0.0.2       10.0.0.9       ][10.0.0.20      10.0.0.30      ]   \n"
    "Gateway      10.0.0.1   \n"
    "DNS          1.1.1.1, 8.8.8.8   \n";

// Members are in alphabetical order at both levels whatever the reply's order, so endingIPAddress
// comes before startingIPAddress. No newline follows the last brace.
const char kPrivateJSON[] =
    "{\n"
    "    \"cidr\": \"10.0.0.0/24\",\n"
    "    \"dnsServers\": [\n"
    "        \"1.1.1.1\",\n"
    "        \"8.8.8.8\"\n"
    "    ],\n"
    "    \"gateway\": \"10.0.0.1\",\n"
    "    \"ipAddressRanges\": [\n"
    "        {\n"
    "            \"endingIPAddress\": \"10.0.0.9\",\n"
    "            \"startingIPAddress\": \"10.0.0.2\"\n"
    "        },\n"
    "        {\n"
    "            \"endingIPAddress\": \"10.0.0.30\",\n"
    "            \"startingIPAddress\": \"10.0.0.20\"\n"
    "        }\n"
    "    ],\n"
    "    \"name\": \"private\",\n"
    "    \"networkID\": \"net-1\",\n"
    "    \"type\": \"vlan\",\n"
    "    \"vlanID\": 10\n"
    "}";

class NetworksTest : public testing::Test {
 protected:
  void SetUp() override { harness_.RouteTenant(); }

  // Method and target of every request the service saw, in order.
  std::vector<std::string> Wire() {
    // Unlike in the key tests, the log here also holds the tenant reads that the network commands
    // make before their own requests.
    std::vector<std::string> lines;
    for (const auto& request : harness_.Service().Requests()) lines.push_back(request.method + " " + request.target);
    return lines;
  }
  // The body of the last request.
  std::string LastBody() {
    // Holding the list in a local keeps it alive while the body is copied out. The "<no request>"
    // text keeps an empty log apart from a request with an empty body, which the delete test
    // expects as "".
    const auto requests = harness_.Service().Requests();
    return requests.empty() ? "<no request>" : requests.back().body;
  }

  PluginHarness harness_;
};

TEST_F(NetworksTest, ListReadsEveryNetworkAndLeavesOutTheOnesThatFail) {
  // The list's values differ on purpose from those of the single reads: it calls net-3 "pub" with
  // VLAN 12, while the read says "pub<3>" and has no VLAN. The expected table shows the latter, so
  // the list supplies just the IDs.
  harness_.Service().Route("GET", kNetworksPath,
                           Reply::Json(200, R"({"networks":[{"networkID":"net-1","name":"private","href":"h1",)"
                                            R"("type":"vlan","vlanID":10},{"networkID":"net-2","name":"gone",)"
                                            R"("href":"h2","type":"vlan","vlanID":11},{"networkID":"net-3",)"
                                            R"("name":"pub","href":"h3","type":"vxlan","vlanID":12}]})"));
  harness_.Service().Route("GET", kNetworksPath + "/net-1", Reply::Json(200, kPrivate));
  // One failed read costs its own row and a message, not the whole command: the exit code stays 0.
  harness_.Service().Route("GET", kNetworksPath + "/net-2",
                           Reply::Json(404, R"({"description":"no such","error":"nf"})"));
  harness_.Service().Route("GET", kNetworksPath + "/net-3", Reply::Json(200, kPublic));

  const RunResult r = harness_.Run({"networks"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The two ranges of net-1 take 32 characters each, so the IP Range column is 64 wide plus three
  // blanks, and the row of net-3 is padded to that. Missing VLAN and DNS values show as "-", while
  // a missing gateway and an empty range list stay blank.
  EXPECT_EQ(r.out, "Listing networks" + kProgress +
                       "Unable to fetch details for network net-2\n"
                       "ID      Name      Type    VLAN   CIDR Block       IP Range                                     "
                       "                      Gateway    DNS   \n"
                       "net-1   private   vlan    10     10.0.0.0/24      [10.0.0.2       10.0.0.9       ][10.0.0.20   "
                       "   10.0.0.30      ]   10.0.0.1   1.1.1.1, 8.8.8.8   \n"
                       "net-3   pub<3>    vxlan   -      192.168.1.0/24                                                "
                       "                                 -   \n");
  EXPECT_EQ(r.err, "");
  // A tenant read goes before the list and before each network read, which makes eight requests
  // for three networks, in the order of the list. The failed net-2 is not tried again.
  EXPECT_EQ(Wire(),
            (std::vector<std::string>{kTenantRead, "GET " + kNetworksPath, kTenantRead,
                                      "GET " + kNetworksPath + "/net-1", kTenantRead, "GET " + kNetworksPath + "/net-2",
                                      kTenantRead, "GET " + kNetworksPath + "/net-3"}));
  // The tenant reads carry the same token as the rest, and none of these GET requests has a body.
  for (const auto& request : harness_.Service().Requests()) {
    EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + kToken);
    EXPECT_EQ(request.body, "");
  }

  const RunResult json = harness_.Run({"networks", "--json"});
  EXPECT_EQ(json.exit_code, 0);
  EXPECT_EQ(json.out.rfind("[\n    {\n        \"cidr\": \"10.0.0.0/24\",\n", 0), 0u) << json.out;
  // With --json the message moves from stdout to stderr, so that stdout holds nothing but the
  // JSON.
  EXPECT_EQ(json.err, "Unable to fetch details for network net-2\n");
  // Just the start and the end are compared. The end shows "<" and ">" escaped, the missing VLAN
  // written as null rather than left out, and no newline after the bracket.
  EXPECT_TRUE(
      json.out.ends_with("        \"name\": \"pub\\u003c3\\u003e\",\n"
                         "        \"networkID\": \"net-3\",\n"
                         "        \"type\": \"vxlan\",\n"
                         "        \"vlanID\": null\n"
                         "    }\n"
                         "]"))
      << json.out;
}

TEST_F(NetworksTest, AnEmptyListAndAFailedList) {
  harness_.Service().Route("GET", kNetworksPath, Reply::Json(200, R"({"networks":[]})"));
  // With no rows the columns are as wide as their titles, each followed by three blanks.
  EXPECT_EQ(harness_.Run({"networks"}).out,
            "Listing networks" + kProgress + "ID   Name   Type   VLAN   CIDR Block   IP Range   Gateway   DNS   \n");
  EXPECT_EQ(harness_.Run({"networks", "--json"}).out, "[]");

  // When the list itself fails there is nothing to show, so the command exits with 1, unlike after
  // a failed read of a single network.
  harness_.Service().Route("GET", kNetworksPath, Reply::Json(500, R"({"description":"down","error":"e"})"));
  const RunResult failed = harness_.Run({"networks"});
  EXPECT_EQ(failed.exit_code, 1);
  EXPECT_EQ(failed.err, "FAILED\nFailed to list networks.\n\n");
  EXPECT_EQ(failed.out, "Listing networks" + kProgress +
                            "FAILED\n[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/networks][500] "
                            "wcloudNetworksGetallInternalServerError  &{Description:down Error:e}\n\n");
}

TEST_F(NetworksTest, DetailAndJSON) {
  harness_.Service().Route("GET", kNetworksPath + "/net-1", Reply::Json(200, kPrivate));
  const RunResult r = harness_.Run({"network", "net-1"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Getting Network net-1" + kProgress + kPrivateDetail);
  // Checked before the next run, which would add its own tenant read and GET to the log.
  EXPECT_EQ(Wire(), (std::vector<std::string>{kTenantRead, "GET " + kNetworksPath + "/net-1"}));
  EXPECT_EQ(harness_.Run({"network", "net-1", "--json"}).out, kPrivateJSON);

  // The detail follows the list in its empty values: "-" for VLAN and DNS, blank for the range and
  // the gateway.
  harness_.Service().Route("GET", kNetworksPath + "/net-3", Reply::Json(200, kPublic));
  EXPECT_EQ(harness_.Run({"network", "net-3"}).out, "Getting Network net-3" + kProgress +
                                                        "                \n"
                                                        "ID           net-3   \n"
                                                        "Name         pub<3>   \n"
                                                        "Type         vxlan   \n"
                                                        "VLAN         -   \n"
                                                        "CIDR Block   192.168.1.0/24   \n"
                                                        "IP Range        \n"
                                                        "Gateway         \n"
                                                        "DNS          -   \n");
}

TEST_F(NetworksTest, FailuresPrintFailedAndTheErrorText) {
  // The "%" in the description must come out unchanged, which would fail if the text were used as
  // a format string.
  harness_.Service().Route("GET", kNetworksPath + "/net-9",
                           Reply::Json(404, R"({"description":"100% gone","error":"nf"})"));
  const RunResult documented = harness_.Run({"network", "net-9"});
  EXPECT_EQ(documented.exit_code, 1);
  // The detail command prints no block of its own on stderr; the delete below does.
  EXPECT_EQ(documented.err, "");
  EXPECT_EQ(documented.out,
            "Getting Network net-9" + kProgress +
                "FAILED\n[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/networks/{network_id}][404] "
                "wcloudNetworksGetNotFound  &{Description:100% gone Error:nf}\n\n");

  // The delete documents no 404: the status error, after the command's own block.
  harness_.Service().Route("DELETE", kNetworksPath + "/net-9", Reply::Json(404, R"({"description":"no such"})"));
  const RunResult undocumented = harness_.Run({"network-delete", "net-9"});
  EXPECT_EQ(undocumented.exit_code, 1);
  EXPECT_EQ(undocumented.err, "FAILED\nFailed to delete network.\n\n");
  // A prefix test: the text after the status is not fixed here.
  EXPECT_EQ(undocumented.out.rfind("Deleting network net-9" + kProgress + "FAILED\nunknown error (status 404): ", 0),
            0u)
      << undocumented.out;
}

// The least that a create accepts: a name and the three required flags. Tests add to it through
// With.
const std::vector<std::string> kCreate = {"network-create", "N",    "--cidr-block", "192.168.0.0/24",
                                          "--network-type", "vlan", "--ip-range",   "192.168.0.10-192.168.0.20"};

// args is taken by value, so kCreate itself stays unchanged. The extra flags go at the end, and a
// flag given twice takes its last value: the tests replace kCreate's --ip-range this way.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& extra) {
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

TEST_F(NetworksTest, CreateSendsTheMinimalAndTheFullBody) {
  harness_.Service().Route("POST", kNetworksPath, Reply::Json(201, kPrivate));
  const RunResult minimal = harness_.Run(kCreate);
  EXPECT_EQ(minimal.exit_code, 0) << minimal.err;
  EXPECT_EQ(Wire(), (std::vector<std::string>{kTenantRead, "POST " + kNetworksPath}));
  // Without the optional flags the DNS servers are sent as an empty array, while the gateway is
  // left out altogether.
  EXPECT_EQ(LastBody(),
            R"({"cidr":"192.168.0.0/24","dnsServers":[],"ipAddressRanges":[{"endingIPAddress":"192.168.0.20",)"
            R"("startingIPAddress":"192.168.0.10"}],"name":"N","type":"vlan"})"
            "\n");
  EXPECT_EQ(harness_.Service().Requests().back().Header("Content-Type"), "application/json");

  // The DNS servers are split at runs of blanks. The ranges are split at commas and empty pieces
  // are skipped: the four pieces here, two of them empty, give two ranges. Had kCreate's range
  // been kept as well, there would be three.
  const RunResult full =
      harness_.Run(With(kCreate, {"--dns-servers", "1.1.1.1   8.8.8.8", "--gateway", "192.168.0.1", "--ip-range",
                                  "192.168.0.10-192.168.0.20,,192.168.0.30-192.168.0.40,"}));
  EXPECT_EQ(full.exit_code, 0) << full.err;
  EXPECT_EQ(LastBody(),
            R"({"cidr":"192.168.0.0/24","dnsServers":["1.1.1.1","8.8.8.8"],"gateway":"192.168.0.1",)"
            R"("ipAddressRanges":[{"endingIPAddress":"192.168.0.20","startingIPAddress":"192.168.0.10"},)"
            R"({"endingIPAddress":"192.168.0.40","startingIPAddress":"192.168.0.30"}],"name":"N","type":"vlan"})"
            "\n");

  // ",," counts as a given flag, so the check for required flags passes, but no range is left
  // after the split and the body has null instead of an array.
  harness_.Run(With(kCreate, {"--ip-range", ",,"}));
  EXPECT_EQ(LastBody(), R"({"cidr":"192.168.0.0/24","dnsServers":[],"ipAddressRanges":null,"name":"N","type":"vlan"})"
                        "\n");
}

TEST_F(NetworksTest, CreateTellsAnExistingNetworkFromANewOne) {
  // The status decides the line above the detail table: 201 for a new network, 200 for one that
  // was there before. The reply's body is the same in both cases.
  harness_.Service().Route("POST", kNetworksPath, Reply::Json(201, kPrivate));
  const RunResult created = harness_.Run(kCreate);
  EXPECT_EQ(created.exit_code, 0);
  EXPECT_EQ(created.err, "");
  EXPECT_EQ(created.out, "Creating network N" + kProgress + "Network N created.\n" + kPrivateDetail);

  harness_.Service().Route("POST", kNetworksPath, Reply::Json(200, kPrivate));
  const RunResult existing = harness_.Run(kCreate);
  EXPECT_EQ(existing.exit_code, 0);
  EXPECT_EQ(existing.err, "");
  EXPECT_EQ(existing.out, "Creating network N" + kProgress + "Network N already exists.\n" + kPrivateDetail);
  // --json prints the network alone, without the line that tells the two cases apart.
  EXPECT_EQ(harness_.Run(With(kCreate, {"--json"})).out, kPrivateJSON);

  // The create knows a 409 and prints its operation name. The reply has no error member, so
  // "Error:" is followed by nothing, and there is no block on stderr.
  harness_.Service().Route("POST", kNetworksPath, Reply::Json(409, R"({"description":"duplicate name"})"));
  const RunResult conflict = harness_.Run(kCreate);
  EXPECT_EQ(conflict.exit_code, 1);
  EXPECT_EQ(conflict.err, "");
  EXPECT_EQ(conflict.out, "Creating network N" + kProgress +
                              "FAILED\n[POST /wcloud/v1/cloud-instances/{cloud_instance_id}/networks][409] "
                              "wcloudNetworksPostConflict  &{Description:duplicate name Error:}\n\n");
}

TEST_F(NetworksTest, BadRangesAndMissingFlagsFailBeforeAnyRequest) {
  // The create and the update share this text, so it speaks of updating in both.
  const std::string range =
      "FAILED\nError while updating network: provide a range of IP addresses \"startIP-endIP\".\n\n";
  const std::string required = "FAILED\ncidr, ip-range, and network-type are required.\n\n";
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {With(kCreate, {"--ip-range", "192.168.0.10"}), range},
      {With(kCreate, {"--ip-range", "1-2-3", "--json"}), range},
      {{"network-create", "N", "--cidr-block", "c", "--network-type", "vlan"}, required},
      {{"network-create", "N", "--ip-range", "a-b", "--network-type", "vlan"}, required},
      {{"network-create", "N", "--cidr-block", "c", "--ip-range", "a-b"}, required},
      {{"network-create"}, "FAILED\nNetwork name is required.\n\n"},
      {{"network"}, "FAILED\nNetwork ID is required\n\n"},
      {{"network-delete", "a", "b"}, "FAILED\nNetwork id is required\n\n"},
      {{"network-update"}, "FAILED\nNetwork id is required\n\n"},
      {{"network-update", "net-1", "--json"}, "FAILED\nPlease pass at least one parameter to update.\n\n"},
      {{"network-update", "net-1", "--dns-servers", "   "},
       "FAILED\nPlease pass at least one parameter to update.\n\n"},
      {{"network-update", "net-1", "--ip-range", "x"}, range},
  };
  for (const auto& c : cases) {
    const RunResult r = harness_.Run(c.args);
    EXPECT_EQ(r.exit_code, 1) << c.args[0];
    EXPECT_EQ(r.out, c.out) << c.args[0];
    EXPECT_EQ(r.err, "") << c.args[0];
  }
  // Not even the tenant read is sent, so the arguments are checked before the command first
  // contacts the service.
  EXPECT_TRUE(harness_.Service().Requests().empty());
}

TEST_F(NetworksTest, UpdateSendsOnlyWhatWasGiven) {
  harness_.Service().Route("PUT", kNetworksPath + "/net-1", Reply::Json(200, kPrivate));
  const RunResult renamed = harness_.Run({"network-update", "net-1", "--name", "private"});
  EXPECT_EQ(renamed.exit_code, 0) << renamed.err;
  EXPECT_EQ(renamed.out, "Updating network net-1" + kProgress + kPrivateDetail);
  EXPECT_EQ(Wire(), (std::vector<std::string>{kTenantRead, "PUT " + kNetworksPath + "/net-1"}));
  // Fields that were not given are treated in two ways: the two lists are sent as null, while the
  // gateway is left out.
  EXPECT_EQ(LastBody(), "{\"dnsServers\":null,\"ipAddressRanges\":null,\"name\":\"private\"}\n");

  const RunResult all = harness_.Run({"network-update", "net-1", "--dns-servers", "9.9.9.9  1.1.1.1", "--gateway",
                                      "10.0.0.254", "--ip-range", "10.0.0.2-10.0.0.9", "--json"});
  EXPECT_EQ(all.out, kPrivateJSON);
  // Here the name is the field not given, and it is left out like the gateway above. The DNS
  // servers keep the order in which they were typed.
  EXPECT_EQ(LastBody(), R"({"dnsServers":["9.9.9.9","1.1.1.1"],"gateway":"10.0.0.254","ipAddressRanges":[)"
                        R"({"endingIPAddress":"10.0.0.9","startingIPAddress":"10.0.0.2"}]})"
                        "\n");

  // The create knows a 409, but the update does not, so this one is reported by its number. The
  // update also adds its own block on stderr, which the create's conflict lacks.
  harness_.Service().Route("PUT", kNetworksPath + "/net-1", Reply::Json(409, "{}"));
  const RunResult conflict = harness_.Run({"network-update", "net-1", "--name", "x"});
  EXPECT_EQ(conflict.exit_code, 1);
  EXPECT_EQ(conflict.err, "FAILED\nFailed to update network.\n\n");
  EXPECT_EQ(conflict.out.rfind("Updating network net-1" + kProgress + "FAILED\nunknown error (status 409): ", 0), 0u)
      << conflict.out;
}

TEST_F(NetworksTest, DeleteSaysOKAndTheResultLine) {
  harness_.Service().Route("DELETE", kNetworksPath + "/net-1", Reply::Json(200, "{}"));
  const RunResult r = harness_.Run({"network-delete", "net-1"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Deleting network net-1" + kProgress + "OK\nNetwork ID net-1 is deleted.\n");
  EXPECT_EQ(Wire(), (std::vector<std::string>{kTenantRead, "DELETE " + kNetworksPath + "/net-1"}));
  // An empty body, not "<no request>": the DELETE was sent and carried nothing.
  EXPECT_EQ(LastBody(), "");

  // A 410 is known to the delete, so its operation name appears, unlike for the 404 in the failure
  // test. The block on stderr is the same for both.
  harness_.Service().Route("DELETE", kNetworksPath + "/net-1",
                           Reply::Json(410, R"({"description":"gone","error":"g"})"));
  const RunResult gone = harness_.Run({"network-delete", "net-1"});
  EXPECT_EQ(gone.exit_code, 1);
  EXPECT_EQ(gone.err, "FAILED\nFailed to delete network.\n\n");
  EXPECT_EQ(gone.out, "Deleting network net-1" + kProgress +
                          "FAILED\n[DELETE /wcloud/v1/cloud-instances/{cloud_instance_id}/networks/{network_id}][410] "
                          "wcloudNetworksDeleteGone  &{Description:gone Error:g}\n\n");
}

TEST_F(NetworksTest, ColoursOnATerminalSetting) {
  // Set before the runs, because the harness environment is what the plug-in gets; this entry
  // turns colours on though the output is captured and not a terminal.
  harness_.Env()["ZIVADAZURODE_RERUV"] = "true";
  harness_.Service().Route("DELETE", kNetworksPath + "/net-1", Reply::Json(200, "{}"));
  harness_.Service().Route("GET", kNetworksPath + "/net-1", Reply::Json(200, kPrivate));
  const RunResult deleted = harness_.Run({"network-delete", "net-1"});
  // "\x1b[" begins a terminal colour sequence. The ID is coloured in the delete's progress line
  // but plain in its result line, which the next check matches to the end.
  EXPECT_NE(deleted.out.find("Deleting network \x1b["), std::string::npos) << deleted.out;
  EXPECT_TRUE(deleted.out.ends_with("Network ID net-1 is deleted.\n")) << deleted.out;
  const RunResult detail = harness_.Run({"network", "net-1"});
  // The detail prints its ID without colour, so the first sequence of the line stands before the
  // account name.
  EXPECT_EQ(detail.out.rfind("Getting Network net-1 under account \x1b[", 0), 0u) << detail.out;
}

}  // namespace
}  // namespace wi::tests::e2e

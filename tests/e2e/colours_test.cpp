// The colours of every line of the commands that carries a value: the
// progress, result and warning lines and the failure line of the login check,
// byte for byte, with colour switched on. Names and ids are cyan unless the
// line is one of those that show them plain.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plugin/metadata/command_table.h"
#include "tests/e2e/colour_text.h"
#include "tests/e2e/plugin_harness.h"

namespace wi::tests::e2e {
namespace {

using support::Reply;
using support::RunResult;

// Bold green, written out as bytes because the colour helpers have no green. In the cases it
// stands as a line of its own between the progress line and the result line.
const std::string kOK = "\x1b[32;1mOK\x1b[0m";

// The end of every progress line.
const std::string kTail = " under account " + Cyan("Demo Account") + " as user " + Cyan(kUserEmail) + "...";

// These list paths have no trailing slash; the routes for a single item add a slash and the id, as
// in kImages + "/img-1".
const std::string kImages = "/wcloud/v1/cloud-instances/ci-1/images";
const std::string kInstances = "/wcloud/v1/cloud-instances/ci-1/wvm-instances";
const std::string kKeys = "/wcloud/v1/tenants/tenant-1/sshkeys";
const std::string kNetworks = "/wcloud/v1/cloud-instances/ci-1/networks";
const std::string kVolumes = "/wcloud/v1/cloud-instances/ci-1/volumes";
// Holds the instance id vm-1, so the attach and detach cases that build on it have to pass
// --instance vm-1.
const std::string kAttached = "/wcloud/v1/cloud-instances/ci-1/wvm-instances/vm-1/volumes";

// One canned answer of the service. The cases fill it by position, so the order of the fields
// matters.
struct Route {
  std::string method;
  std::string path;
  // Picks the result line of a create command: the same POST answered with 200 expects "already
  // exists", with 201 "created".
  int status;
  std::string body;
};

// One run of a command and what it must print. Also filled by position. With no routes, as for
// {"image", "img-1"}, just the progress line is expected, since the item itself is answered with
// 404.
struct Case {
  // The command's name comes first; the test groups and counts the cases by it.
  std::vector<std::string> args;
  // The service's answers; any other request gets 404.
  std::vector<Route> routes;
  // Lines that standard output holds, whole and in this order.
  std::vector<std::string> lines;
};

// Shared by the 200 and the 201 case of instance-create, which differ in the reply alone. The
// expected lines repeat the name "web", so both change together.
const std::vector<std::string> kCreateInstance = {"instance-create", "web", "--image-id",       "img-1",
                                                  "--memory",        "4",   "--network-ids",    "n-1",
                                                  "--processors",    "1",   "--processor-type", "shared"};
// Shared in the same way by the two network-create cases, whose expected lines repeat the name
// "lan".
const std::vector<std::string> kCreateNetwork = {"network-create", "lan",        "--cidr-block",
                                                 "10.0.0.0/24",    "--ip-range", "10.0.0.2-10.0.0.9",
                                                 "--network-type", "vlan"};

// Builds the table that the test walks through. Cases of one command have to stay next to each
// other, because the test counts a command anew whenever the name changes from one case to the
// next.
std::vector<Case> Cases() {
  // The date has microseconds on purpose: the "already exists" line must show it with
  // milliseconds, so .123456Z becomes .123Z. The "created" line has no date.
  const std::string web = R"({"wvmInstanceID":"vm-1","creationDate":"2026-01-02T03:04:05.123456Z"})";
  const std::string key = R"({"name":"k1","sshKey":"ssh-rsa A"})";
  const std::string lan = R"({"networkID":"net-1","name":"lan"})";
  // List cases answer the list with one entry that has just an id, and give no route for that
  // entry, so reading it gets 404 and brings out the warning. There the cyan id sits inside the
  // magenta text, so the line ends in two resets, one for each colour. Ids without Cyan, as in
  // "Image img-1 is deleted.", must be printed plain.
  return {
      // Images.
      {{"images"},
       {{"GET", kImages, 200, R"({"images":[{"imageID":"img-9"}]})"}},
       {"Listing images" + kTail, Magenta("Unable to fetch details for image " + Cyan("img-9"))}},
      {{"image-list-catalog"},
       {{"GET", "/wcloud/v1/images", 200, R"({"images":[{"imageID":"img-9"}]})"}},
       {"Listing images" + kTail, Magenta("Unable to fetch details for image " + Cyan("img-9"))}},
      {{"image", "img-1"}, {}, {"Getting image " + Cyan("img-1") + kTail}},
      {{"image-create", "cat-1"},
       {{"POST", kImages, 200, R"({"imageID":"img-1"})"}},
       {"Creating new image from " + Cyan("cat-1") + kTail, "Image from image " + Cyan("cat-1") + " already exists."}},
      {{"image-create", "cat-1"},
       {{"POST", kImages, 201, R"({"imageID":"img-1"})"}},
       {"Creating new image from " + Cyan("cat-1") + kTail, "Image created from " + Cyan("cat-1") + "."}},
      {{"image-delete", "img-1"},
       {{"DELETE", kImages + "/img-1", 200, ""}},
       {"Deleting image " + Cyan("img-1") + kTail, kOK, "Image img-1 is deleted."}},
      // Instances.
      {{"instances"},
       {{"GET", kInstances, 200, R"({"wvmInstances":[{"wvmInstanceID":"vm-9"}]})"}},
       {"Listing instances" + kTail, Magenta("Unable to fetch details for instance " + Cyan("vm-9"))}},
      {{"instance", "vm-1"}, {}, {"Getting instance " + Cyan("vm-1") + kTail}},
      {kCreateInstance,
       {{"POST", kInstances, 200, web}},
       {"Creating instance " + Cyan("web") + kTail,
        "Instance " + Cyan("web") + " already exists, created on " + Cyan("2026-01-02T03:04:05.123Z") + "."}},
      {kCreateInstance,
       {{"POST", kInstances, 201, web}},
       {"Creating instance " + Cyan("web") + kTail, "Instance " + Cyan("web") + " created."}},
      {{"instance-delete", "vm-1"},
       {{"DELETE", kInstances + "/vm-1", 200, "{}"}},
       {"Deleting instance " + Cyan("vm-1") + kTail, kOK, "Instance vm-1 is deleted."}},
      {{"instance-update", "vm-1", "--name", "web2"}, {}, {"Updating instance " + Cyan("vm-1") + kTail}},
      {{"instance-start", "vm-1"},
       {{"POST", kInstances + "/vm-1/action", 200, "{}"}},
       {"Performing action " + Cyan("start") + " for instance " + Cyan("vm-1") + kTail, kOK,
        "Action " + Cyan("start") + " complete for instance " + Cyan("vm-1") + "."}},
      {{"instance-stop", "vm-1"},
       {{"POST", kInstances + "/vm-1/action", 200, "{}"}},
       {"Performing action " + Cyan("stop") + " for instance " + Cyan("vm-1") + kTail, kOK,
        "Action " + Cyan("stop") + " complete for instance " + Cyan("vm-1") + "."}},
      {{"instance-hard-reboot", "vm-1"},
       {{"POST", kInstances + "/vm-1/action", 200, "{}"}},
       {"Performing action " + Cyan("hard-reboot") + " for instance " + Cyan("vm-1") + kTail, kOK,
        "Action " + Cyan("hard-reboot") + " complete for instance " + Cyan("vm-1") + "."}},
      {{"instance-soft-reboot", "vm-1"},
       {{"POST", kInstances + "/vm-1/action", 200, "{}"}},
       {"Performing action " + Cyan("soft-reboot") + " for instance " + Cyan("vm-1") + kTail, kOK,
        "Action " + Cyan("soft-reboot") + " complete for instance " + Cyan("vm-1") + "."}},
      {{"instance-get-console", "vm-1"}, {}, {"Getting console for instance " + Cyan("vm-1") + kTail}},
      // SSH keys.
      {{"keys"}, {}, {"Listing keys" + kTail}},
      {{"key", "k1"}, {}, {"Getting key " + Cyan("k1") + kTail}},
      {{"key-create", "k1", "--key", "ssh-rsa A"},
       {{"POST", kKeys, 200, key}},
       {"Creating key " + Cyan("k1") + kTail, "Key " + Cyan("k1") + " already exists."}},
      {{"key-create", "k1", "--key", "ssh-rsa A"},
       {{"POST", kKeys, 201, key}},
       {"Creating key " + Cyan("k1") + kTail, "Key " + Cyan("k1") + " created."}},
      {{"key-delete", "k1"},
       {{"DELETE", kKeys + "/k1", 200, ""}},
       {"Deleting key " + Cyan("k1") + kTail, kOK, "Key k1 is deleted."}},
      {{"key-update", "k1", "--new-name", "k2", "--new-key", "ssh-rsa B"},
       {{"PUT", kKeys + "/k1", 200, R"({"name":"k2","sshKey":"ssh-rsa B"})"}},
       {"Updating key " + Cyan("k1") + kTail, "Key " + Cyan("k1") + " updated as " + Cyan("k2") + "."}},
      // Networks.
      {{"networks"},
       {{"GET", kNetworks, 200, R"({"networks":[{"networkID":"net-9"}]})"}},
       {"Listing networks" + kTail, Magenta("Unable to fetch details for network " + Cyan("net-9"))}},
      {{"network", "net-1"}, {}, {"Getting Network net-1" + kTail}},
      {kCreateNetwork,
       {{"POST", kNetworks, 200, lan}},
       {"Creating network " + Cyan("lan") + kTail, "Network " + Cyan("lan") + " already exists."}},
      {kCreateNetwork,
       {{"POST", kNetworks, 201, lan}},
       {"Creating network " + Cyan("lan") + kTail, "Network " + Cyan("lan") + " created."}},
      {{"network-delete", "net-1"},
       {{"DELETE", kNetworks + "/net-1", 200, ""}},
       {"Deleting network " + Cyan("net-1") + kTail, kOK, "Network ID net-1 is deleted."}},
      {{"network-update", "net-1", "--name", "lan2"}, {}, {"Updating network " + Cyan("net-1") + kTail}},
      // Volumes.
      {{"volumes"},
       {{"GET", kVolumes, 200, R"({"volumes":[{"volumeID":"vol-9"}]})"}},
       {"Listing volumes" + kTail, Magenta("Unable to fetch details for volume " + Cyan("vol-9"))}},
      {{"volume", "vol-1"}, {}, {"Getting volume " + Cyan("vol-1") + kTail}},
      {{"volume-create", "data", "--type", "ssd", "--size", "10"}, {}, {"Creating volume " + Cyan("data") + kTail}},
      {{"volume-delete", "vol-1"},
       {{"DELETE", kVolumes + "/vol-1", 200, ""}},
       {"Deleting volume " + Cyan("vol-1") + kTail, kOK, "Volume ID vol-1 is deleted."}},
      {{"volume-update", "vol-1", "--name", "d2"}, {}, {"Updating volume " + Cyan("vol-1") + kTail}},
      {{"volume-attach", "vol-1", "--instance", "vm-1"},
       {{"POST", kAttached + "/vol-1", 200, "{}"}},
       {"Attaching volume " + Cyan("vol-1") + " to instance " + Cyan("vm-1") + kTail, kOK,
        "Volume ID " + Cyan("vol-1") + " is attached to instance " + Cyan("vm-1") + "."}},
      {{"volume-detach", "vol-1", "--instance", "vm-1"},
       {{"DELETE", kAttached + "/vol-1", 202, "{}"}},
       {"Detaching volume " + Cyan("vol-1") + " from instance " + Cyan("vm-1") + kTail, kOK,
        "Volume ID " + Cyan("vol-1") + " is detached from instance " + Cyan("vm-1") + "."}},
      {{"instance-volumes", "vm-1"}, {}, {"Listing volumes attached to instance " + Cyan("vm-1") + kTail}},
  };
}

// Splits at line feeds and drops them, but keeps empty lines: "a\n\nb" gives "a", "" and "b", and
// an empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  // Keeps a last line that has no line feed. After "a\n" start equals the size, so no empty line
  // is added at the end.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Names the case in failure messages. Arguments are not quoted, so "ssh-rsa A" reads like two.
std::string Joined(const std::vector<std::string>& args) {
  std::string joined;
  // The parentheses are needed: without them arg would belong to the second branch alone, the
  // first argument would be lost and joined would stay empty throughout.
  for (const std::string& arg : args) joined += (joined.empty() ? "" : " ") + arg;
  return joined;
}

// Runs each case twice with the same arguments: logged in, to find the expected lines in order,
// then logged out, to compare the whole output of the login check.
TEST(ColoursTest, EveryLineWithAValueColoursExactlyItsNamesAndIds) {
  const std::vector<Case> cases = Cases();
  std::vector<std::string> commands;
  for (const Case& c : cases) {
    // Comparing with the last name alone counts the two neighbouring image-create cases once, but
    // would count a command twice if its cases were apart.
    if (commands.empty() || commands.back() != c.args.front()) commands.push_back(c.args.front());
  }
  // Fatal, so a table that does not match the number of commands stops the test before any run.
  ASSERT_EQ(commands.size(), plugin::metadata::kCommandCount) << "one or more cases per command, grouped by command";

  // Shared by all cases, so each pass has to set up the service and the host configuration afresh.
  PluginHarness harness;
  harness.Env()["ZIVADAZURODE_RERUV"] = "true";  // colour on, although the output is a pipe
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    // Earlier answers must not linger: neighbouring cases answer the same POST first with 200 and
    // then with 201. The tenant's routes are then set again before those of the case.
    harness.Service().Reset();
    harness.RouteTenant();
    for (const Route& route : c.routes)
      harness.Service().Route(route.method, route.path, Reply::Json(route.status, route.body));
    // Needed in every pass, because the login check at the end of the previous one left an empty
    // configuration behind.
    harness.WriteHostConfig(LoggedInHostConfig());
    const RunResult r = harness.Run(c.args);
    const std::vector<std::string> printed = Lines(r.out);
    // Moves forward only, which is what enforces the order; printed lines between the expected
    // ones are skipped.
    auto next = printed.begin();
    for (const std::string& line : c.lines) {
      // Compares whole lines byte for byte, so a missing, extra or misplaced colour code counts as
      // a missing line.
      next = std::find(next, printed.end(), line);
      if (next == printed.end()) {
        // The requests the service saw, to tell a wrong request from a wrong reply.
        std::string requests;
        for (const auto& q : harness.Service().Requests()) requests += q.method + " " + q.target + "\n";
        // Not fatal: the break below leaves just the search for this case's lines, and the login
        // check and later cases still run.
        ADD_FAILURE() << "missing line (or out of order):\n"
                      << Visible(line) << "\nin:\n"
                      << Visible(r.out) << "\nrequests:\n"
                      << requests << "standard error:\n"
                      << r.err;
        break;
      }
      // Steps past the match, so that one printed line cannot satisfy two expected ones.
      ++next;
    }

    // The login check: the command to run is in the command colour.
    harness.WriteHostConfig("{}");
    // The case's routes are still set, so the missing login is what makes this run differ from the
    // first.
    const RunResult logged_out = harness.Run(c.args);
    EXPECT_EQ(logged_out.exit_code, 1) << "signal " << logged_out.signal
                                       << (logged_out.timed_out ? ", ended by the time limit" : "") << " "
                                       << logged_out.start_error << "\n"
                                       << logged_out.err;
    // The whole output is compared here, so a progress line printed before the login check would
    // fail. Both sides pass through Visible to keep the colour codes readable in a failure
    // message.
    EXPECT_EQ(Visible(logged_out.out),
              Visible(Red("FAILED") + "\nNot logged in. Use '" + Yellow("ruziruzidare login") + "' to log in.\n\n"));
  }
}

}  // namespace
}  // namespace wi::tests::e2e

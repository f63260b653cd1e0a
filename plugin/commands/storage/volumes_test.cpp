/*
 * Runs each volume command against a fake service and compares the exact output, the error output
 * and the requests that went out. Routes are set first, then a command line is parsed for the
 * named command and run on a captured UI, and last the recorded traffic is checked. The fixture
 * supplies the service, the context and the first UI; a test that runs a second command gives it a
 * UI of its own so that the outputs stay apart. The expected texts include the spaces at the line
 * ends, so a change in table layout or wording shows up here.
 */
#include "plugin/commands/storage/volumes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cli/exit_error.h"
#include "plugin/metadata/testing/parse_for.h"
#include "plugin/utils/testing/service_fixture.h"

namespace wi::plugin::commands::storage {
namespace {

using metadata::testing::ParseFor;
using platform::cli::ParsedCommandLine;
using tests::support::Reply;

// Holds the cloud instance id ci-1, which is also the one in the tenant replies set by the tests,
// so a command that used another instance would miss the routes.
constexpr const char* kBase = "/wcloud/v1/cloud-instances/ci-1/volumes";
// The path of volumes attached to server instance i-1. Attach and detach add a volume id to it;
// the list of attached volumes is read from it as it stands.
constexpr const char* kAttachedBase = "/wcloud/v1/cloud-instances/ci-1/wvm-instances/i-1/volumes";
// Builds the path of a single volume: At("/v-1") is kBase followed by /v-1.
std::string At(const std::string& rest) { return std::string(kBase) + rest; }

// A volume with all eight shown fields set. The two dates differ in form on purpose of the check:
// one has milliseconds and Z, the other has neither milliseconds nor UTC.
constexpr const char* kData =
    R"({"volumeID":"v-1","name":"data","size":10.5,"diskType":"ssd","state":"available","shareable":true,)"
    R"("creationDate":"2024-03-01T12:30:05.123Z","lastUpdateDate":"2024-03-02T00:00:00+02:00"})";
// A volume with id, name and size only, for the cells of absent fields.
constexpr const char* kBare = R"({"volumeID":"v-2","name":"logs","size":100})";

// Columns are as wide as their widest cell plus three spaces. These widths hold only for a table
// with both kDataRow and kBareRow: ID is padded to the three letters of v-1, Created to a full
// date.
constexpr const char* kHeader =
    "ID    Name   Profile   Status      Size   Created                    Updated                         Shareable   "
    "\n";
// The last cell is followed by three spaces and is not padded to the width of its header. The
// updated date gains .000 and keeps its +02:00.
constexpr const char* kDataRow =
    "v-1   data   ssd       available   10.5   2024-03-01T12:30:05.123Z   2024-03-02T00:00:00.000+02:00   true   \n";
// The disk type and the state are missing and leave blank cells, so 100 still stands under Size;
// the missing dates and shareable flag show "-".
constexpr const char* kBareRow =
    "v-2   logs                         100    -                          -                               -   \n";

// The label column is as wide as Shareable, nine letters, plus three spaces, so ID is followed by
// ten. The first line holds nothing but padding.
constexpr const char* kDataDetail =
    "               \n"
    "ID          v-1   \n"
    "Name        data   \n"
    "Profile     ssd   \n"
    "Status      available   \n"
    "Size        10.5   \n"
    "Created     2024-03-01T12:30:05.123Z   \n"
    "Updated     2024-03-02T00:00:00.000+02:00   \n"
    "Shareable   true   \n";

// The request expected in front of each volume request. Bodies leaves these reads out, while Wire
// includes them.
constexpr const char* kTenantRead = "GET /wcloud/v1/tenants/tenant-1";

// Method is a pointer to a member function, so Run and the tables of cases can name any command of
// Volumes by value.
class VolumesTest : public utils::testing::ServiceFixture {
 protected:
  using Method = error (Volumes::*)(const ParsedCommandLine&);

  // Builds a fresh command object for the call but writes to the fixture's UI. A second command in
  // the same test uses a CapturedUI instead, or its output would have to be told apart from the
  // first.
  error Run(Method method, const ParsedCommandLine& command_line) {
    Volumes volumes = NewVolumes(ui.ui(), context);
    return (volumes.*method)(command_line);
  }
  // The error must be an ExitError with code 1. ASSERT_NE returns from this helper only, which
  // keeps the null pointer from being read; the calling test goes on.
  static void ExpectFailed(const error& err) {
    auto* exit = platform::errors::As<platform::cli::ExitError>(err);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->ExitCode(), 1);
  }
  // Puts the unreadable v-3 between two good volumes, so a test can tell whether a command goes on
  // after a failure. The path is a parameter because both listings use it, while the single
  // volumes are read below kBase in either case.
  void RouteList(const std::string& path) {
    service.Route("GET", path, Reply::Json(200, R"({"volumes":[
        {"href":"/1","volumeID":"v-1","name":"data"},
        {"href":"/2","volumeID":"v-3","name":"gone"},
        {"href":"/3","volumeID":"v-2","name":"logs"}]})"));
    service.Route("GET", At("/v-1"), Reply::Json(200, kData));
    service.Route("GET", At("/v-2"), Reply::Json(200, kBare));
    service.Route("GET", At("/v-3"), Reply::Json(404, R"({"description":"no such volume","error":"not found"})"));
  }
  // The bodies of the requests that are not tenant reads.
  std::vector<std::string> Bodies() const {
    // Keeps the order in which the requests were sent. A request without a body adds an empty
    // string, so the number of entries is also the number of operations.
    std::vector<std::string> bodies;
    for (const auto& request : Operations()) bodies.push_back(request.body);
    return bodies;
  }
};

// One bad volume does not fail the command: the result is a null error. The extra word on the
// command line is accepted and has no effect.
TEST_F(VolumesTest, ListWarnsAboutAVolumeItCannotReadAndShowsTheOthers) {
  RouteList(kBase);
  EXPECT_EQ(Run(&Volumes::List, ParseFor("volumes", {"ignored"})), nullptr);
  // The warning stands before the table, because the table is printed only after the last volume
  // was read.
  EXPECT_EQ(ui.Out(), std::string("Listing volumes under account Acme Corp as user user@example.com...\n"
                                  "Unable to fetch details for volume v-3\n") +
                          kHeader + kDataRow + kBareRow);
  EXPECT_EQ(ui.Err(), "");
  // Fixes the sequence: the list, then v-1, v-3 and v-2 in list order, each after a tenant read of
  // its own. Reading volumes in parallel or reusing one tenant read would break this.
  EXPECT_EQ(Wire(),
            (std::vector<std::string>{kTenantRead, std::string("GET ") + kBase, kTenantRead, "GET " + At("/v-1"),
                                      kTenantRead, "GET " + At("/v-3"), kTenantRead, "GET " + At("/v-2")}));
  ExpectTenantReadBeforeEachRequest();
}

// Covers the JSON form with an unreadable volume, then an empty list in both forms, each on its
// own UI.
TEST_F(VolumesTest, ListJSONAndEmptyList) {
  RouteList(kBase);
  EXPECT_EQ(Run(&Volumes::List, ParseFor("volumes", {"--json"})), nullptr);
  // No progress line comes before the opening bracket, and the first object is v-1, the only one
  // here with a creation date at its head that is set.
  EXPECT_TRUE(ui.Out().starts_with("[\n    {\n        \"creationDate\"")) << ui.Out();
  // With --json the warning moves to the error output, so the standard output remains one JSON
  // array.
  EXPECT_EQ(ui.Err(), "Unable to fetch details for volume v-3\n");
  EXPECT_TRUE(ui.Out().ends_with("        \"volumeID\": \"v-2\"\n    }\n]")) << ui.Out();

  // Replaces the answer RouteList gave for the same path; from here on the list is empty.
  service.Route("GET", kBase, Reply::Json(200, R"({"volumes":[]})"));
  utils::testing::CapturedUI table_ui;
  Volumes volumes = NewVolumes(table_ui.ui(), context);
  EXPECT_EQ(volumes.List(ParseFor("volumes", {})), nullptr);
  // An empty list still prints the header line. With no rows, each column is as wide as its label
  // plus three spaces.
  EXPECT_EQ(table_ui.Out(),
            "Listing volumes under account Acme Corp as user user@example.com...\n"
            "ID   Name   Profile   Status   Size   Created   Updated   Shareable   \n");
  utils::testing::CapturedUI json_ui;
  Volumes json_volumes = NewVolumes(json_ui.ui(), context);
  EXPECT_EQ(json_volumes.List(ParseFor("volumes", {"--json"})), nullptr);
  // An empty array and not null, and without a line break at the end.
  EXPECT_EQ(json_ui.Out(), "[]");
}

// A failure of the list itself, unlike that of one volume, ends the command with exit code 1.
TEST_F(VolumesTest, AFailedListReadWritesTheFailureBlock) {
  service.Route("GET", kBase, Reply::Json(500, R"({"error":"down"})"));
  ExpectFailed(Run(&Volumes::List, ParseFor("volumes", {"--json"})));
  // The block is split: the short text goes to the error output and the service's answer to the
  // standard output, even under --json. The reply has no description, so that part of the line
  // stays empty.
  EXPECT_EQ(ui.Err(), "FAILED\nFailed to list volumes.\n\n");
  EXPECT_EQ(ui.Out(),
            "FAILED\n[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/volumes][500] "
            "wcloudCloudinstancesVolumesGetallInternalServerError  &{Description: Error:down}\n\n");
}

// A null entry and an entry without volumeID are treated alike: one warning each with "-" in place
// of the id, and success with an empty array.
TEST_F(VolumesTest, ListEntriesWithoutAnIdAreWarnedAndNeverRequested) {
  service.Route("GET", kBase, Reply::Json(200, R"({"volumes":[null,{"href":"/x","name":"x"}]})"));
  EXPECT_EQ(Run(&Volumes::List, ParseFor("volumes", {"--json"})), nullptr);
  EXPECT_EQ(ui.Out(), "[]");
  EXPECT_EQ(ui.Err(), "Unable to fetch details for volume -\nUnable to fetch details for volume -\n");
  // The tenant read and the list read, nothing more. An empty id in a request would ask for the
  // list path again.
  EXPECT_EQ(Wire().size(), 2u);
}

// First a full volume, then one whose reply is an empty object, to tell the two kinds of absent
// cells apart.
TEST_F(VolumesTest, GetShowsTheDetailAndAbsentCells) {
  service.Route("GET", At("/v-1"), Reply::Json(200, kData));
  EXPECT_EQ(Run(&Volumes::Get, ParseFor("volume", {"v-1"})), nullptr);
  EXPECT_EQ(ui.Out(),
            std::string("Getting volume v-1 under account Acme Corp as user user@example.com...\n") + kDataDetail);
  // A single volume is read directly by its id, without reading the list.
  EXPECT_EQ(Wire(), (std::vector<std::string>{kTenantRead, "GET " + At("/v-1")}));

  // Absent texts are empty cells; absent id, name, size, dates and shareable are "-".
  service.Route("GET", At("/v-0"), Reply::Json(200, "{}"));
  utils::testing::CapturedUI sparse_ui;
  Volumes volumes = NewVolumes(sparse_ui.ui(), context);
  EXPECT_EQ(volumes.Get(ParseFor("volume", {"v-0"})), nullptr);
  EXPECT_TRUE(
      sparse_ui.Out().ends_with("               \n"
                                "ID          -   \n"
                                "Name        -   \n"
                                "Profile        \n"
                                "Status         \n"
                                "Size        -   \n"
                                "Created     -   \n"
                                "Updated     -   \n"
                                "Shareable   -   \n"))
      << sparse_ui.Out();
}

// The percent sign in the description has to come out as it came in, which would fail if the text
// were used as a format string.
TEST_F(VolumesTest, GetFailureWritesItsBlock) {
  service.Route("GET", At("/v-9"), Reply::Json(404, R"({"description":"100% gone","error":"nf"})"));
  ExpectFailed(Run(&Volumes::Get, ParseFor("volume", {"v-9"})));
  EXPECT_EQ(ui.Err(), "FAILED\nFailed to show volume.\n\n");
  // The progress line was written before the request failed, so it stays in front of the block.
  EXPECT_EQ(ui.Out(),
            "Getting volume v-9 under account Acme Corp as user user@example.com...\n"
            "FAILED\n[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}][404] "
            "wcloudCloudinstancesVolumesGetNotFound  &{Description:100% gone Error:nf}\n\n");
}

// Each command that needs an argument must refuse both none and two. The other flags are filled in
// properly, so that the number of arguments is the only reason to fail.
TEST_F(VolumesTest, ArgumentRuleFailsBeforeAnyRequest) {
  const struct {
    const char* name;
    Method method;
    std::vector<std::string> flags;
    const char* message;
  } commands[] = {
      {"volume", &Volumes::Get, {}, "volume id is required"},
      {"volume-create", &Volumes::Create, {"--type", "ssd", "--size", "10"}, "Volume name is required"},
      {"volume-delete", &Volumes::Delete, {}, "Volume id is required"},
      {"volume-update", &Volumes::Set, {"--name", "n"}, "Volume id is required"},
      {"volume-attach", &Volumes::Attach, {"--instance", "i-1"}, "Volume id is required"},
      {"volume-detach", &Volumes::Detach, {"--instance", "i-1"}, "Volume id is required"},
      {"instance-volumes", &Volumes::InstanceVolumes, {}, "Instance ID is required"},
  };
  for (const auto& command : commands) {
    // Taken by value because the flags are appended to it below. Seven commands with two argument
    // lists each make 14 runs.
    for (std::vector<std::string> args : {std::vector<std::string>{}, std::vector<std::string>{"a", "b"}}) {
      args.insert(args.end(), command.flags.begin(), command.flags.end());
      utils::testing::CapturedUI own_ui;
      Volumes volumes = NewVolumes(own_ui.ui(), context);
      ExpectFailed((volumes.*command.method)(ParseFor(command.name, args)));
      // These messages go to the standard output as a whole block, unlike the failures of the
      // service, which are split over both outputs.
      EXPECT_EQ(own_ui.Out(), std::string("FAILED\n") + command.message + "\n\n") << command.name;
    }
  }
  // Checked once for all runs: not even the tenant read may have been sent.
  EXPECT_TRUE(service.Requests().empty());
}

// The argument is right in each case and only the flags are wrong. For create, a missing flag, a
// size of 0 and an empty type give the same message; for update, --shareable alone does not count
// as a change.
TEST_F(VolumesTest, FlagChecksFailBeforeAnyRequest) {
  const struct {
    const char* name;
    Method method;
    std::vector<std::string> words;
    const char* message;
  } cases[] = {
      {"volume-create", &Volumes::Create, {"data", "--type", "ssd"}, "Volume type and volume size are required."},
      {"volume-create", &Volumes::Create, {"data", "--size", "10"}, "Volume type and volume size are required."},
      {"volume-create",
       &Volumes::Create,
       {"data", "--size", "0", "--type", "ssd"},
       "Volume type and volume size are required."},
      {"volume-create",
       &Volumes::Create,
       {"data", "--size", "10", "--type", ""},
       "Volume type and volume size are required."},
      {"volume-update", &Volumes::Set, {"v-1", "--json"}, "Please pass at least one parameter to update."},
      {"volume-update", &Volumes::Set, {"v-1", "--shareable"}, "Please pass at least one parameter to update."},
      {"volume-update",
       &Volumes::Set,
       {"v-1", "--size", "0", "--name", ""},
       "Please pass at least one parameter to update."},
      {"volume-attach", &Volumes::Attach, {"v-1"}, "Instance is required."},
      {"volume-attach", &Volumes::Attach, {"v-1", "--instance", "", "--json"}, "Instance is required."},
      {"volume-detach", &Volumes::Detach, {"v-1"}, "Instance is required."},
  };
  for (const auto& c : cases) {
    utils::testing::CapturedUI own_ui;
    Volumes volumes = NewVolumes(own_ui.ui(), context);
    ExpectFailed((volumes.*c.method)(ParseFor(c.name, c.words)));
    EXPECT_EQ(own_ui.Out(), std::string("FAILED\n") + c.message + "\n\n") << c.name << " " << c.words.size();
  }
  // Holds for all ten cases together, so one request sent too early in any of them fails the test.
  EXPECT_TRUE(service.Requests().empty());
}

// Creation is answered with 202 and a volume, and the detail of that volume is the whole result.
TEST_F(VolumesTest, CreateSendsShareableAlwaysAndShowsTheAcceptedVolume) {
  service.Route("POST", kBase, Reply::Json(202, kData));
  EXPECT_EQ(Run(&Volumes::Create, ParseFor("volume-create", {"data", "--type", "ssd", "--size", "10"})), nullptr);
  EXPECT_EQ(ui.Out(),
            std::string("Creating volume data under account Acme Corp as user user@example.com...\n") + kDataDetail)
      << "no OK line and no created line";
  // The shareable flag was not given and is still sent as false, unlike in an update. The size 10
  // is written without decimals, and the body ends with a line break.
  EXPECT_EQ(Bodies(), (std::vector<std::string>{R"({"diskType":"ssd","name":"data","shareable":false,"size":10})"
                                                "\n"}));
  ExpectTenantReadBeforeEachRequest();

  // The type is not checked against the allowed values; a negative size passes.
  service.Reset();
  // After Reset the tenant reply and the route are set up again, and Bodies then holds only the
  // request of the second command.
  TenantReply(R"({"cloudInstances":[{"cloudInstanceID":"ci-1","href":"/h","region":"WDC-VORN"}]})");
  service.Route("POST", kBase, Reply::Json(202, kData));
  utils::testing::CapturedUI json_ui;
  Volumes volumes = NewVolumes(json_ui.ui(), context);
  EXPECT_EQ(
      volumes.Create(ParseFor("volume-create", {"a <b>", "--type", "SSD", "--size", "-2.5", "--shareable", "--json"})),
      nullptr);
  // SSD keeps its capitals, -2.5 is passed on, and the angle brackets of the name are sent as they
  // are, not as escape sequences.
  EXPECT_EQ(Bodies(), (std::vector<std::string>{R"({"diskType":"SSD","name":"a <b>","shareable":true,"size":-2.5})"
                                                "\n"}));
  // Under --json the output begins with the object itself, so no progress line was written.
  EXPECT_TRUE(json_ui.Out().starts_with("{\n    \"creationDate\": \"2024-03-01T12:30:05.123Z\",\n")) << json_ui.Out();
}

// A success without a body is no failure. The table is filled from a volume with no fields set,
// and the name given on the command line does not appear in it.
TEST_F(VolumesTest, CreateAnsweredWithAnEmptyBodyShowsAnEmptyDetail) {
  service.Route("POST", kBase, Reply::Json(202, ""));
  EXPECT_EQ(Run(&Volumes::Create, ParseFor("volume-create", {"data", "--type", "ssd", "--size", "10"})), nullptr);
  EXPECT_EQ(ui.Out(),
            "Creating volume data under account Acme Corp as user user@example.com...\n"
            "               \n"
            "ID          -   \n"
            "Name        -   \n"
            "Profile        \n"
            "Status         \n"
            "Size        -   \n"
            "Created     -   \n"
            "Updated     -   \n"
            "Shareable   -   \n");
}

// A 409 on creation gives the split failure block: the short text on the error output, the status
// and the service's description on the standard output.
TEST_F(VolumesTest, CreateFailureWritesItsBlock) {
  service.Route("POST", kBase, Reply::Json(409, R"({"description":"exists","error":"conflict"})"));
  ExpectFailed(Run(&Volumes::Create, ParseFor("volume-create", {"data", "--type", "ssd", "--size", "10"})));
  EXPECT_EQ(ui.Err(), "FAILED\nFailed to create volume.\n\n");
  // Only the end is compared, since the progress line comes first.
  EXPECT_TRUE(
      ui.Out().ends_with("FAILED\n[POST /wcloud/v1/cloud-instances/{cloud_instance_id}/volumes][409] "
                         "wcloudCloudinstancesVolumesPostConflict  &{Description:exists Error:conflict}\n\n"))
      << ui.Out();
}

// Only what was given goes into the update body; shareable only when the
// flag was on the command line.
TEST_F(VolumesTest, UpdateSendsOnlyWhatWasGiven) {
  // Each expected body is complete, so a field that was not given must be missing and not null, 0
  // or false. In the last case the empty name is dropped and only the size 0.5 is left.
  const struct {
    std::vector<std::string> words;
    const char* body;
  } cases[] = {
      {{"v-1", "--name", "renamed"}, R"({"name":"renamed"})"},
      {{"v-1", "--size", "20", "--shareable"}, R"({"shareable":true,"size":20})"},
      {{"v-1", "--name", "n", "--shareable=false"}, R"({"name":"n","shareable":false})"},
      {{"v-1", "--name", "", "--size", "0.5"}, R"({"size":0.5})"},
  };
  service.Route("PUT", At("/v-1"), Reply::Json(200, kData));
  for (const auto& c : cases) {
    // Clears what the previous case left, so that Bodies holds exactly one request; the replies
    // are then set again for this case.
    service.Reset();
    TenantReply(R"({"cloudInstances":[{"cloudInstanceID":"ci-1","href":"/h","region":"WDC-VORN"}]})");
    service.Route("PUT", At("/v-1"), Reply::Json(200, kData));
    utils::testing::CapturedUI own_ui;
    Volumes volumes = NewVolumes(own_ui.ui(), context);
    EXPECT_EQ(volumes.Set(ParseFor("volume-update", c.words)), nullptr) << c.body;
    EXPECT_EQ(Bodies(), (std::vector<std::string>{std::string(c.body) + "\n"}));
    EXPECT_EQ(own_ui.Out(),
              std::string("Updating volume v-1 under account Acme Corp as user user@example.com...\n") + kDataDetail);
  }
}

// Shows the JSON of a sparse volume, then the failure block of a refused update.
TEST_F(VolumesTest, UpdateJSONAndFailure) {
  service.Route("PUT", At("/v-1"), Reply::Json(200, kBare));
  EXPECT_EQ(Run(&Volumes::Set, ParseFor("volume-update", {"v-1", "--name", "logs", "--json"})), nullptr);
  // Absent fields come out in two ways: the dates are written as null, while disk type, state and
  // shareable are left out. A script that reads this output depends on the difference.
  EXPECT_EQ(ui.Out(),
            "{\n    \"creationDate\": null,\n    \"lastUpdateDate\": null,\n    \"name\": \"logs\",\n"
            "    \"size\": 100,\n    \"volumeID\": \"v-2\"\n}");

  // The same path now answers 422. Size 1 is passed on by the command, and the refusal comes from
  // the service.
  service.Route("PUT", At("/v-1"), Reply::Json(422, R"({"error":"too small"})"));
  utils::testing::CapturedUI failed_ui;
  Volumes volumes = NewVolumes(failed_ui.ui(), context);
  ExpectFailed(volumes.Set(ParseFor("volume-update", {"v-1", "--size", "1"})));
  EXPECT_EQ(failed_ui.Err(), "FAILED\nFailed to update volume.\n\n");
  EXPECT_TRUE(failed_ui.Out().ends_with(
      "FAILED\n[PUT /wcloud/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}][422] "
      "wcloudCloudinstancesVolumesPutUnprocessableEntity  &{Description: Error:too small}\n\n"))
      << failed_ui.Out();
}

// A deletion has no volume to show, so success is OK and one result line.
TEST_F(VolumesTest, DeleteSaysOKAndTheResultLine) {
  service.Route("DELETE", At("/v-1"), Reply::Json(200, ""));
  EXPECT_EQ(Run(&Volumes::Delete, ParseFor("volume-delete", {"v-1"})), nullptr);
  EXPECT_EQ(ui.Out(),
            "Deleting volume v-1 under account Acme Corp as user user@example.com...\n"
            "OK\n"
            "Volume ID v-1 is deleted.\n");
  // One request with no body: the id is in the path only.
  EXPECT_EQ(Bodies(), (std::vector<std::string>{""}));

  // Deleting again is answered with 410, which is reported as a failure and not as a volume
  // already gone.
  service.Route("DELETE", At("/v-1"), Reply::Json(410, R"({"error":"gone"})"));
  utils::testing::CapturedUI failed_ui;
  Volumes volumes = NewVolumes(failed_ui.ui(), context);
  ExpectFailed(volumes.Delete(ParseFor("volume-delete", {"v-1"})));
  EXPECT_EQ(failed_ui.Err(), "FAILED\nFailed to delete volume.\n\n");
  EXPECT_TRUE(failed_ui.Out().ends_with("wcloudCloudinstancesVolumesDeleteGone  &{Description: Error:gone}\n\n"));
}

// The two commands share their path and differ in HTTP method and success status: 200 for attach,
// 202 for detach.
TEST_F(VolumesTest, AttachAndDetachIgnoreJSON) {
  const struct {
    const char* name;
    Method method;
    const char* http_method;
    int status;
    const char* progress;
    const char* result;
  } cases[] = {
      {"volume-attach", &Volumes::Attach, "POST", 200,
       "Attaching volume v-1 to instance i-1 under account Acme Corp as user user@example.com...\n",
       "Volume ID v-1 is attached to instance i-1.\n"},
      {"volume-detach", &Volumes::Detach, "DELETE", 202,
       "Detaching volume v-1 from instance i-1 under account Acme Corp as user user@example.com...\n",
       "Volume ID v-1 is detached from instance i-1.\n"},
  };
  for (const auto& c : cases) {
    // The two word lists differ only in --json and must give the same output, progress line
    // included.
    for (const std::vector<std::string>& words : {std::vector<std::string>{"v-1", "--instance", "i-1"},
                                                  std::vector<std::string>{"v-1", "--instance", "i-1", "--json"}}) {
      service.Reset();
      TenantReply(R"({"cloudInstances":[{"cloudInstanceID":"ci-1","href":"/h","region":"WDC-VORN"}]})");
      service.Route(c.http_method, std::string(kAttachedBase) + "/v-1", Reply::Json(c.status, ""));
      utils::testing::CapturedUI own_ui;
      Volumes volumes = NewVolumes(own_ui.ui(), context);
      EXPECT_EQ((volumes.*c.method)(ParseFor(c.name, words)), nullptr) << c.name;
      EXPECT_EQ(own_ui.Out(), std::string(c.progress) + "OK\n" + c.result) << c.name << " " << words.size();
      // The instance id and the volume id are both in the path, and neither the list nor the
      // volume is read before the change.
      EXPECT_EQ(Wire(),
                (std::vector<std::string>{kTenantRead, std::string(c.http_method) + " " + kAttachedBase + "/v-1"}));
      // No body is sent for attach either, although it is a POST.
      EXPECT_EQ(Bodies(), (std::vector<std::string>{""}));
    }
  }
}

// Attach is refused with a documented error, and detach gets a status the client does not know as
// its success.
TEST_F(VolumesTest, AttachAndDetachFailuresWriteTheirBlocks) {
  service.Route("POST", std::string(kAttachedBase) + "/v-1", Reply::Json(409, R"({"error":"busy"})"));
  ExpectFailed(Run(&Volumes::Attach, ParseFor("volume-attach", {"v-1", "--instance", "i-1"})));
  EXPECT_EQ(ui.Err(), "FAILED\nFailed to attach volume.\n\n");
  EXPECT_TRUE(ui.Out().ends_with("wcloudWvminstancesVolumesPostConflict  &{Description: Error:busy}\n\n")) << ui.Out();

  // A detach answered 200 is not its documented success.
  service.Route("DELETE", std::string(kAttachedBase) + "/v-1", Reply::Json(200, "{}"));
  utils::testing::CapturedUI detach_ui;
  Volumes volumes = NewVolumes(detach_ui.ui(), context);
  ExpectFailed(volumes.Detach(ParseFor("volume-detach", {"v-1", "--instance", "i-1"})));
  EXPECT_EQ(detach_ui.Err(), "FAILED\nFailed to detach volume.\n\n");
  // Looks only for the start of the message, so the text after the status is left open.
  EXPECT_NE(detach_ui.Out().find("FAILED\nunknown error (status 200): "), std::string::npos) << detach_ui.Out();
}

// The references come from the server instance's path, but the details come from the cloud
// instance's own volume path. The table is the same as that of the volume list.
TEST_F(VolumesTest, InstanceVolumesReadsEachVolumeOfTheCloudInstance) {
  service.Route("GET", kAttachedBase, Reply::Json(200, R"({"volumes":[
        {"href":"/1","volumeID":"v-1","name":"data"},{"href":"/2","volumeID":"v-2","name":"logs"}]})"));
  service.Route("GET", At("/v-1"), Reply::Json(200, kData));
  service.Route("GET", At("/v-2"), Reply::Json(200, kBare));
  EXPECT_EQ(Run(&Volumes::InstanceVolumes, ParseFor("instance-volumes", {"i-1"})), nullptr);
  EXPECT_EQ(
      ui.Out(),
      std::string("Listing volumes attached to instance i-1 under account Acme Corp as user user@example.com...\n") +
          kHeader + kDataRow + kBareRow);
  EXPECT_EQ(Wire(), (std::vector<std::string>{kTenantRead, std::string("GET ") + kAttachedBase, kTenantRead,
                                              "GET " + At("/v-1"), kTenantRead, "GET " + At("/v-2")}));
  ExpectTenantReadBeforeEachRequest();

  // Now no volume is attached: the command succeeds and writes an empty array, as the volume list
  // does.
  service.Route("GET", kAttachedBase, Reply::Json(200, R"({"volumes":[]})"));
  utils::testing::CapturedUI json_ui;
  Volumes volumes = NewVolumes(json_ui.ui(), context);
  EXPECT_EQ(volumes.InstanceVolumes(ParseFor("instance-volumes", {"i-1", "--json"})), nullptr);
  EXPECT_EQ(json_ui.Out(), "[]");
}

// The same list that costs the volume list one warning ends this command, since it shows all
// volumes or none.
TEST_F(VolumesTest, InstanceVolumesEndsAtTheFirstVolumeItCannotRead) {
  RouteList(kAttachedBase);
  ExpectFailed(Run(&Volumes::InstanceVolumes, ParseFor("instance-volumes", {"i-1", "--json"})));
  EXPECT_EQ(ui.Err(), "FAILED\nFailed to list volumes.\n\n");
  // The volume v-1 was read with success before the failure, and still nothing of it is printed.
  EXPECT_EQ(ui.Out(),
            "FAILED\n[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}][404] "
            "wcloudCloudinstancesVolumesGetNotFound  &{Description:no such volume Error:not found}\n\n")
      << "no warning and no partial output";
  EXPECT_EQ(Wire().back(), "GET " + At("/v-3")) << "the volume after the failed one is not read";
}

// The entry without an id comes first and a good one second. The command fails at the first and
// reads neither, which is why v-1 has no route here.
TEST_F(VolumesTest, InstanceVolumesEntryWithoutAnIdEndsTheCommandWithoutARequest) {
  service.Route("GET", kAttachedBase, Reply::Json(200, R"({"volumes":[{"href":"/x","name":"x"},{"volumeID":"v-1"}]})"));
  ExpectFailed(Run(&Volumes::InstanceVolumes, ParseFor("instance-volumes", {"i-1"})));
  EXPECT_EQ(ui.Err(), "FAILED\nFailed to list volumes.\n\n");
  EXPECT_TRUE(ui.Out().ends_with("FAILED\nthe volume list holds an entry without a volume id\n\n")) << ui.Out();
  // The list read is the last request: an entry without an id is turned into an error before
  // anything is sent for it.
  EXPECT_EQ(Wire(), (std::vector<std::string>{kTenantRead, std::string("GET ") + kAttachedBase}));
}

// The list read fails with a status that the client reports as unknown, and the failure still gets
// the same heading as the other list failures.
TEST_F(VolumesTest, InstanceVolumesListFailureWritesTheBlock) {
  service.Route("GET", kAttachedBase, Reply::Json(401, "{}"));
  ExpectFailed(Run(&Volumes::InstanceVolumes, ParseFor("instance-volumes", {"i-1"})));
  EXPECT_EQ(ui.Err(), "FAILED\nFailed to list volumes.\n\n");
  // Only the beginning is searched for, because the rest of the line is not fixed by this test.
  EXPECT_NE(ui.Out().find("FAILED\nunknown error (status 401): "), std::string::npos) << ui.Out();
}

}  // namespace
}  // namespace wi::plugin::commands::storage

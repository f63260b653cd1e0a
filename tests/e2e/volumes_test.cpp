// The volume commands end to end: the built plug-in against the local HTTPS
// test service through the proxy, with the exact requests and output.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/plugin_harness.h"

namespace wi::tests::e2e {
namespace {

using support::Reply;
using support::RunResult;

// Commands that work on a volume itself use this path, with "/vol-1" and the like added for one
// volume.
const std::string kVolumesPath = "/wcloud/v1/cloud-instances/ci-1/volumes";
// Attach, detach and the list of an instance's volumes use this path. The details of an attached
// volume are still read below kVolumesPath, so a test of that list has to route both.
const std::string kAttached = "/wcloud/v1/cloud-instances/ci-1/wvm-instances/vm-1/volumes";

// A volume with all its fields set. The two times differ on purpose in form: one has six fraction
// digits and "Z", the other has no fraction and an offset, so the expected texts below pin both
// conversions.
const char kData[] =
    R"({"volumeID":"vol-1","name":"data","size":10.5,"diskType":"ssd","state":"available","shareable":true,)"
    R"("creationDate":"2026-01-02T03:04:05.123456Z","lastUpdateDate":"2026-01-03T00:00:00+01:00"})";
// A volume with only an id, a name and a size, to show what the output puts in place of fields the
// service left out. The angle brackets in the name come out differently in a table and in JSON.
const char kLogs[] = R"({"volumeID":"vol-2","name":"logs <old>","size":100})";

// Each column but the last is as wide as its widest cell plus three blanks, so these widths hold
// only for a table with both rows: "logs <old>" has 10 characters, which makes the Name column 13
// wide. A changed value in kData or kLogs can move the header and both rows.
const std::string kHeader =
    "ID      Name         Profile   Status      Size   Created                    Updated                         "
    "Shareable   \n";
// Times are shown with exactly three fraction digits: .123456 is cut to .123 and a missing
// fraction becomes .000. The offset +01:00 is kept, not converted to UTC.
const std::string kDataRow =
    "vol-1   data         ssd       available   10.5   2026-01-02T03:04:05.123Z   2026-01-03T00:00:00.000+01:00   "
    "true   \n";
// Missing texts (profile and status) leave their cells blank, while missing times and a missing
// shareable flag show "-". The name's angle brackets stand as they are.
const std::string kLogsRow =
    "vol-2   logs <old>                         100    -                          -                               "
    "-   \n";

// The detail view is a table of two columns with an empty heading row, hence the line of blanks at
// the start: 9 characters for "Shareable", 3 for the gap after it and 3 after the empty second
// heading.
const std::string kDataDetail =
    "               \n"
    "ID          vol-1   \n"
    "Name        data   \n"
    "Profile     ssd   \n"
    "Status      available   \n"
    "Size        10.5   \n"
    "Created     2026-01-02T03:04:05.123Z   \n"
    "Updated     2026-01-03T00:00:00.000+01:00   \n"
    "Shareable   true   \n";

// The keys are in alphabetical order, not in the order of the service's reply, and the times have
// the same three-digit form as in the tables. No newline follows the closing brace.
const std::string kDataJSON =
    "{\n"
    "    \"creationDate\": \"2026-01-02T03:04:05.123Z\",\n"
    "    \"diskType\": \"ssd\",\n"
    "    \"lastUpdateDate\": \"2026-01-03T00:00:00.000+01:00\",\n"
    "    \"name\": \"data\",\n"
    "    \"shareable\": true,\n"
    "    \"size\": 10.5,\n"
    "    \"state\": \"available\",\n"
    "    \"volumeID\": \"vol-1\"\n"
    "}";

// The tests route the replies a command needs, run the plug-in and compare its output, its status
// and the requests recorded by the service. Requests add up over the runs of one test, so a
// comparison of the whole record has to come after the first run or after a Reset().
class VolumesTest : public testing::Test {
 protected:
  // A tenant read goes before each request for a volume, so without this route no command would
  // get as far as its own request.
  void SetUp() override { harness_.RouteTenant(); }

  // Method and target of every request the service saw, in order.
  std::vector<std::string> Wire() {
    // Tenant reads are included, which lets a test check that one precedes each operation. With
    // two runs in a test, the lines of both are here.
    std::vector<std::string> lines;
    for (const auto& request : harness_.Service().Requests()) lines.push_back(request.method + " " + request.target);
    return lines;
  }
  // The requests that are not tenant reads.
  std::vector<support::RecordedRequest> Operations() {
    // The order is kept, so back() is the request sent last. It has to be called on a non-empty
    // result, and when a run sends nothing it still gives the request of an earlier run.
    std::vector<support::RecordedRequest> found;
    for (const auto& request : harness_.Service().Requests()) {
      if (request.path != kTenantPath) found.push_back(request);
    }
    return found;
  }
  // The tests count on a later call for the same method and path taking the place of the earlier
  // reply, as when a list is first full and then empty.
  void Route(const std::string& method, const std::string& path, int status, const std::string& body) {
    harness_.Service().Route(method, path, Reply::Json(status, body));
  }
  // Routes a list of three volumes at the given path and the detail read of each. The one that
  // fails, vol-9, stands in the middle, so a command that skips it can be told from one that stops
  // there: only the first goes on to vol-2.
  void RouteList(const std::string& path) {
    Route(
        "GET", path, 200,
        R"({"volumes":[{"volumeID":"vol-1","name":"data","href":"h1"},{"volumeID":"vol-9","name":"gone","href":"h9"},)"
        R"({"volumeID":"vol-2","name":"logs","href":"h2"}]})");
    // The list calls vol-2 "logs" but its detail says "logs <old>", so the expected row shows that
    // the tables are filled from the detail reads and not from the list.
    Route("GET", kVolumesPath + "/vol-1", 200, kData);
    Route("GET", kVolumesPath + "/vol-9", 404, R"({"description":"no such volume","error":"not found"})");
    Route("GET", kVolumesPath + "/vol-2", 200, kLogs);
  }

  PluginHarness harness_;
};

// One volume that cannot be read costs a warning but not the command: the status stays 0 and the
// other two rows are shown.
TEST_F(VolumesTest, ListReadsEveryVolumeAndSkipsTheOnesThatFail) {
  RouteList(kVolumesPath);
  const RunResult r = harness_.Run({"volumes"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The warning stands before the header, since the table is written after the last detail read.
  EXPECT_EQ(r.out, "Listing volumes" + kProgress + "Unable to fetch details for volume vol-9\n" + kHeader + kDataRow +
                       kLogsRow);
  EXPECT_EQ(r.err, "");
  // Four operations, the list and three details, make eight requests: the tenant is read again
  // before each one and the reads follow the order of the list.
  EXPECT_EQ(Wire(), (std::vector<std::string>{
                        kTenantRead, "GET " + kVolumesPath, kTenantRead, "GET " + kVolumesPath + "/vol-1", kTenantRead,
                        "GET " + kVolumesPath + "/vol-9", kTenantRead, "GET " + kVolumesPath + "/vol-2"}));
  // The loop takes in the tenant reads too, so the token has to be sent with them as well.
  for (const auto& request : harness_.Service().Requests()) {
    EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + kToken);
    EXPECT_EQ(request.Header("Accept"), "application/json");
  }
}

// With --json standard output holds the JSON text alone: the "Listing volumes" line is left out
// and the warning moves to standard error, so a program can parse what it reads.
TEST_F(VolumesTest, ListAsJsonWritesTheFullObjectsAndTheWarningOnStandardError) {
  RouteList(kVolumesPath);
  const RunResult r = harness_.Run({"volumes", "--json"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "Unable to fetch details for volume vol-9\n");
  EXPECT_EQ(r.out,
            "[\n"
            "    {\n"
            "        \"creationDate\": \"2026-01-02T03:04:05.123Z\",\n"
            "        \"diskType\": \"ssd\",\n"
            "        \"lastUpdateDate\": \"2026-01-03T00:00:00.000+01:00\",\n"
            "        \"name\": \"data\",\n"
            "        \"shareable\": true,\n"
            "        \"size\": 10.5,\n"
            "        \"state\": \"available\",\n"
            "        \"volumeID\": \"vol-1\"\n"
            "    },\n"
            "    {\n"
            "        \"creationDate\": null,\n"
            "        \"lastUpdateDate\": null,\n"
            "        \"name\": \"logs \\u003cold\\u003e\",\n"
            "        \"size\": 100,\n"
            "        \"volumeID\": \"vol-2\"\n"
            "    }\n"
            "]");

  // An empty list is written as "[]", not as null. As a table it is the header alone, with each
  // column only as wide as its label.
  Route("GET", kVolumesPath, 200, R"({"volumes":[]})");
  EXPECT_EQ(harness_.Run({"volumes", "--json"}).out, "[]");
  EXPECT_EQ(harness_.Run({"volumes"}).out,
            "Listing volumes" + kProgress + "ID   Name   Profile   Status   Size   Created   Updated   Shareable   \n");
}

TEST_F(VolumesTest, DetailAndJson) {
  Route("GET", kVolumesPath + "/vol-1", 200, kData);
  const RunResult r = harness_.Run({"volume", "vol-1"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Getting volume vol-1" + kProgress + kDataDetail);
  // This has to come before the second run, whose requests would be added to the record.
  EXPECT_EQ(Wire(), (std::vector<std::string>{kTenantRead, "GET " + kVolumesPath + "/vol-1"}));

  const RunResult json = harness_.Run({"volume", "vol-1", "--json"});
  EXPECT_EQ(json.exit_code, 0);
  EXPECT_EQ(json.out, kDataJSON);
}

// The volume shown is the one in the service's reply, not the one asked for: the command sends
// size 10 and shows 10.5, and the later run asks for type standard and shows ssd.
TEST_F(VolumesTest, CreateSendsTheBodyAndShowsTheAcceptedVolume) {
  Route("POST", kVolumesPath, 202, kData);
  const RunResult r = harness_.Run({"volume-create", "data", "--type", "ssd", "--size", "10"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Creating volume data" + kProgress + kDataDetail);
  const auto operations = Operations();
  ASSERT_EQ(operations.size(), 1u);
  EXPECT_EQ(operations[0].method, "POST");
  EXPECT_EQ(operations[0].target, kVolumesPath);
  EXPECT_EQ(operations[0].Header("Content-Type"), "application/json");
  // A flag that was not given is still sent, as "shareable":false; an update leaves it out. The
  // whole number goes out as 10, without a decimal point, and the body ends with a newline.
  EXPECT_EQ(operations[0].body, "{\"diskType\":\"ssd\",\"name\":\"data\",\"shareable\":false,\"size\":10}\n");

  const RunResult json =
      harness_.Run({"volume-create", "data", "--type", "standard", "--size", "2.5", "--shareable", "--json"});
  EXPECT_EQ(json.exit_code, 0);
  EXPECT_EQ(json.out, kDataJSON);
  // Two creates are on record by now, so the last one is taken.
  EXPECT_EQ(Operations().back().body,
            "{\"diskType\":\"standard\",\"name\":\"data\",\"shareable\":true,\"size\":2.5}\n");

  // 201 is not the create's documented success.
  Route("POST", kVolumesPath, 201, kData);
  // The reply's body is a valid volume, so it is the status alone that makes the command fail.
  const RunResult created = harness_.Run({"volume-create", "data", "--type", "ssd", "--size", "10"});
  EXPECT_EQ(created.exit_code, 1);
  EXPECT_EQ(created.err, "FAILED\nFailed to create volume.\n\n");
  // Only the start is compared; what follows the colon is left open. The progress line is already
  // out when the failure is known, so it stays before the FAILED block.
  EXPECT_EQ(created.out.rfind("Creating volume data" + kProgress + "FAILED\nunknown error (status 201): ", 0), 0u)
      << created.out;
}

// A field goes into the body when its flag is on the command line, whatever its value:
// --shareable=false sends false, while no --shareable sends nothing. Otherwise changing a name
// would also reset the sharing.
TEST_F(VolumesTest, UpdateSendsOnlyWhatWasGiven) {
  Route("PUT", kVolumesPath + "/vol-1", 200, kData);
  struct Case {
    std::vector<std::string> args;
    std::string body;
  };
  for (const Case& c : {
           Case{{"volume-update", "vol-1", "--name", "data"}, R"({"name":"data"})"},
           Case{{"volume-update", "vol-1", "--size", "20", "--shareable"}, R"({"shareable":true,"size":20})"},
           Case{{"volume-update", "vol-1", "--name", "data", "--shareable=false"},
                R"({"name":"data","shareable":false})"},
       }) {
    const RunResult r = harness_.Run(c.args);
    EXPECT_EQ(r.exit_code, 0) << c.body;
    EXPECT_EQ(r.out, "Updating volume vol-1" + kProgress + kDataDetail) << c.body;
    EXPECT_EQ(Operations().back().method, "PUT");
    EXPECT_EQ(Operations().back().target, kVolumesPath + "/vol-1");
    // Requests of the earlier cases stay on record, so each case looks at the last one.
    EXPECT_EQ(Operations().back().body, c.body + "\n");
  }
  EXPECT_EQ(harness_.Run({"volume-update", "vol-1", "--size", "20", "--json"}).out, kDataJSON);
}

// These commands show no volume, so they need nothing from the reply's body: it is empty for
// delete and detach. The expected success status differs, 200 for delete and attach but 202 for
// detach.
TEST_F(VolumesTest, DeleteAttachAndDetachSayOKAndTheirResultLines) {
  Route("DELETE", kVolumesPath + "/vol-1", 200, "");
  const RunResult deleted = harness_.Run({"volume-delete", "vol-1"});
  EXPECT_EQ(deleted.exit_code, 0);
  EXPECT_EQ(deleted.out, "Deleting volume vol-1" + kProgress + "OK\nVolume ID vol-1 is deleted.\n");
  EXPECT_EQ(Wire().back(), "DELETE " + kVolumesPath + "/vol-1");

  Route("POST", kAttached + "/vol-1", 200, "{}");
  Route("DELETE", kAttached + "/vol-1", 202, "");
  struct Case {
    std::vector<std::string> args;
    std::string method;
    std::string out;
  };
  // The same text is expected with and without --json, as the flag changes nothing for attach and
  // detach.
  const std::string attached =
      "Attaching volume vol-1 to instance vm-1" + kProgress + "OK\nVolume ID vol-1 is attached to instance vm-1.\n";
  const std::string detached =
      "Detaching volume vol-1 from instance vm-1" + kProgress + "OK\nVolume ID vol-1 is detached from instance vm-1.\n";
  for (const Case& c : {
           Case{{"volume-attach", "vol-1", "--instance", "vm-1"}, "POST", attached},
           Case{{"volume-attach", "vol-1", "--instance", "vm-1", "--json"}, "POST", attached},
           Case{{"volume-detach", "vol-1", "--instance", "vm-1"}, "DELETE", detached},
           Case{{"volume-detach", "vol-1", "--json", "--instance", "vm-1"}, "DELETE", detached},
       }) {
    // The reset clears the record, so that each case can compare the whole of it. It is followed
    // by setting the tenant and both volume routes again, which the next run needs.
    harness_.Service().Reset();
    harness_.RouteTenant();
    Route("POST", kAttached + "/vol-1", 200, "{}");
    Route("DELETE", kAttached + "/vol-1", 202, "");
    const RunResult r = harness_.Run(c.args);
    EXPECT_EQ(r.exit_code, 0) << c.args[0];
    EXPECT_EQ(r.out, c.out) << c.args[0];
    EXPECT_EQ(Wire(), (std::vector<std::string>{kTenantRead, c.method + " " + kAttached + "/vol-1"}));
    ASSERT_EQ(Operations().size(), 1u);
    EXPECT_EQ(Operations()[0].body, "") << "sent without a body";
  }
}

// The service lists vol-2 before vol-1, and both the detail reads and the rows keep that order;
// nothing is sorted by id or name.
TEST_F(VolumesTest, InstanceVolumesListsTheAttachedVolumes) {
  Route(
      "GET", kAttached, 200,
      R"({"volumes":[{"volumeID":"vol-2","name":"logs","href":"h2"},{"volumeID":"vol-1","name":"data","href":"h1"}]})");
  Route("GET", kVolumesPath + "/vol-1", 200, kData);
  Route("GET", kVolumesPath + "/vol-2", 200, kLogs);
  const RunResult r = harness_.Run({"instance-volumes", "vm-1"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Listing volumes attached to instance vm-1" + kProgress + kHeader + kLogsRow + kDataRow);
  EXPECT_EQ(Wire(),
            (std::vector<std::string>{kTenantRead, "GET " + kAttached, kTenantRead, "GET " + kVolumesPath + "/vol-2",
                                      kTenantRead, "GET " + kVolumesPath + "/vol-1"}));

  // The replaced list reply leaves no volume to read, and the JSON is an empty array here too.
  Route("GET", kAttached, 200, R"({"volumes":[]})");
  EXPECT_EQ(harness_.Run({"instance-volumes", "vm-1", "--json"}).out, "[]");
}

// The same three volumes as in the test of `volumes`, with the opposite result: here the failed
// read of vol-9 ends the command with status 1, and the row of vol-1, already read, is not shown.
TEST_F(VolumesTest, InstanceVolumesEndsAtTheFirstVolumeItCannotRead) {
  RouteList(kAttached);
  const RunResult r = harness_.Run({"instance-volumes", "vm-1"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "FAILED\nFailed to list volumes.\n\n");
  // The error text names the request that failed, the read of one volume, with placeholders in its
  // path instead of the ids. Standard error names the command's task, listing the volumes.
  EXPECT_EQ(r.out, "Listing volumes attached to instance vm-1" + kProgress +
                       "FAILED\n[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}][404] "
                       "wcloudCloudinstancesVolumesGetNotFound  &{Description:no such volume Error:not found}\n\n");
  // No read of vol-2 follows the failed one.
  EXPECT_EQ(Wire(),
            (std::vector<std::string>{kTenantRead, "GET " + kAttached, kTenantRead, "GET " + kVolumesPath + "/vol-1",
                                      kTenantRead, "GET " + kVolumesPath + "/vol-9"}));
}

// A failure is told twice: standard error gets FAILED and what the command could not do, standard
// output gets FAILED and the error text of the request.
TEST_F(VolumesTest, FailuresWriteTheBlockThenTheErrorText) {
  struct Case {
    std::vector<std::string> args;
    std::string method;
    std::string path;
    int status;
    std::string block;
    std::string text;  // the start of the error text
  };
  // The percent sign has to come out unchanged. Used as a printf format, the text would lose it,
  // since "% u" is a conversion.
  const std::string error_body = R"({"description":"quota 100% used","error":"denied"})";
  // The first eight cases are statuses with an error text of their own, which gives the method,
  // the path pattern, the status, an operation name and the reply's two fields. The last three
  // have none and fall back to "unknown error". A status can be a success for one command and not
  // for another: 200 is right for attach but fails a detach, and 202 the other way round.
  for (const Case& c : {
           Case{{"volumes"},
                "GET",
                kVolumesPath,
                400,
                "Failed to list volumes.",
                "[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/volumes][400] "
                "wcloudCloudinstancesVolumesGetallBadRequest  &{Description:quota 100% used Error:denied}\n\n"},
           Case{{"volume", "vol-1"},
                "GET",
                kVolumesPath + "/vol-1",
                500,
                "Failed to show volume.",
                "[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}][500] "
                "wcloudCloudinstancesVolumesGetInternalServerError  &{Description:quota 100% used Error:denied}\n\n"},
           Case{{"volume-create", "data", "--type", "ssd", "--size", "1"},
                "POST",
                kVolumesPath,
                422,
                "Failed to create volume.",
                "[POST /wcloud/v1/cloud-instances/{cloud_instance_id}/volumes][422] "
                "wcloudCloudinstancesVolumesPostUnprocessableEntity  &{Description:quota 100% used Error:denied}\n\n"},
           Case{{"volume-update", "vol-1", "--size", "1"},
                "PUT",
                kVolumesPath + "/vol-1",
                400,
                "Failed to update volume.",
                "[PUT /wcloud/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}][400] "
                "wcloudCloudinstancesVolumesPutBadRequest  &{Description:quota 100% used Error:denied}\n\n"},
           Case{{"volume-delete", "vol-1"},
                "DELETE",
                kVolumesPath + "/vol-1",
                410,
                "Failed to delete volume.",
                "[DELETE /wcloud/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}][410] "
                "wcloudCloudinstancesVolumesDeleteGone  &{Description:quota 100% used Error:denied}\n\n"},
           Case{{"volume-attach", "vol-1", "--instance", "vm-1"},
                "POST",
                kAttached + "/vol-1",
                403,
                "Failed to attach volume.",
                "[POST /wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}/volumes/"
                "{volume_id}][403] wcloudWvminstancesVolumesPostForbidden  &{Description:quota 100% used "
                "Error:denied}\n\n"},
           Case{{"volume-detach", "vol-1", "--instance", "vm-1"},
                "DELETE",
                kAttached + "/vol-1",
                409,
                "Failed to detach volume.",
                "[DELETE /wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}/volumes/"
                "{volume_id}][409] wcloudWvminstancesVolumesDeleteConflict  &{Description:quota 100% used "
                "Error:denied}\n\n"},
           Case{{"instance-volumes", "vm-1"},
                "GET",
                kAttached,
                404,
                "Failed to list volumes.",
                "[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}/volumes][404] "
                "wcloudWvminstancesVolumesGetallNotFound  &{Description:quota 100% used Error:denied}\n\n"},
           // Undocumented statuses: a detach answered 200, an attach answered 202, a list answered 401.
           Case{{"volume-detach", "vol-1", "--instance", "vm-1"},
                "DELETE",
                kAttached + "/vol-1",
                200,
                "Failed to detach volume.",
                "unknown error (status 200): "},
           Case{{"volume-attach", "vol-1", "--instance", "vm-1"},
                "POST",
                kAttached + "/vol-1",
                202,
                "Failed to attach volume.",
                "unknown error (status 202): "},
           Case{{"volumes", "--json"},
                "GET",
                kVolumesPath,
                401,
                "Failed to list volumes.",
                "unknown error (status 401): "},
       }) {
    // Routes of earlier cases stay, and a case with the same method and path replaces the reply,
    // as the 401 for the list does with the 400 from the first case.
    Route(c.method, c.path, c.status, error_body);
    const RunResult r = harness_.Run(c.args);
    EXPECT_EQ(r.exit_code, 1) << c.args[0] << " " << c.status;
    EXPECT_EQ(r.err, "FAILED\n" + c.block + "\n\n") << c.args[0] << " " << c.status;
    // The block is searched for because its place varies with the progress line before it, which
    // differs by command.
    const std::size_t failed = r.out.find("FAILED\n");
    // This has to stop the test: npos + 7 would wrap round to 6, and the next check would compare
    // text from the wrong place.
    ASSERT_NE(failed, std::string::npos) << r.out;
    // The 7 is the length of "FAILED\n". Only as many characters as the case gives are compared,
    // which leaves the end of an "unknown error" text open.
    EXPECT_EQ(r.out.substr(failed + 7, c.text.size()), c.text) << c.args[0] << " " << c.status;
    EXPECT_EQ(r.out.find("OK\n"), std::string::npos) << "nothing else follows a failure";
  }
}

// Unlike a failed request, a failed check writes its message to standard output alone and leaves
// standard error empty.
TEST_F(VolumesTest, ArgumentAndFlagChecksFailBeforeAnyRequest) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // One id or name too many gives the same message as none at all. The wording is compared
  // exactly, so `volume` has a small "volume id" where the other commands have "Volume id". For an
  // update, --shareable alone does not count as a parameter, though it is sent when a size or a
  // name goes with it.
  for (const Case& c : {
           Case{{"volume"}, "volume id is required"},
           Case{{"volume", "a", "b"}, "volume id is required"},
           Case{{"volume-delete"}, "Volume id is required"},
           Case{{"volume-update", "a", "b", "--name", "n"}, "Volume id is required"},
           Case{{"volume-attach", "--instance", "vm-1"}, "Volume id is required"},
           Case{{"volume-detach", "a", "b", "--instance", "vm-1"}, "Volume id is required"},
           Case{{"volume-create", "--type", "ssd", "--size", "1"}, "Volume name is required"},
           Case{{"instance-volumes"}, "Instance ID is required"},
           Case{{"volume-create", "data", "--type", "ssd"}, "Volume type and volume size are required."},
           Case{{"volume-create", "data", "--size", "10"}, "Volume type and volume size are required."},
           Case{{"volume-update", "vol-1", "--shareable"}, "Please pass at least one parameter to update."},
           Case{{"volume-update", "vol-1"}, "Please pass at least one parameter to update."},
           Case{{"volume-attach", "vol-1"}, "Instance is required."},
           Case{{"volume-detach", "vol-1", "--json"}, "Instance is required."},
       }) {
    const RunResult r = harness_.Run(c.args);
    EXPECT_EQ(r.exit_code, 1) << c.message;
    EXPECT_EQ(r.out, "FAILED\n" + c.message + "\n\n") << c.args[0];
    EXPECT_EQ(r.err, "");
  }
  // The record covers all the runs above, so this one check shows that no case sent even a tenant
  // read.
  EXPECT_TRUE(harness_.Service().Requests().empty());
}

// The labels are translated at start-up in the host's locale, like the messages.
TEST_F(VolumesTest, TablesAndLinesInTheHostLocale) {
  std::string config = LoggedInHostConfig();
  // The new key goes before the last two characters, so the closing brace of the configuration has
  // to be one of them. The comma at its start needs a key before it. A change to how
  // LoggedInHostConfig() ends can break the JSON here.
  config.insert(config.size() - 2, ",\n  \"Locale\": \"de_DE\"");
  // The file has to be written before the runs, as each run takes the locale from it.
  harness_.WriteHostConfig(config);
  Route("GET", kVolumesPath, 200, R"({"volumes":[]})");
  const RunResult list = harness_.Run({"volumes"});
  EXPECT_EQ(list.exit_code, 0) << list.err;
  // The progress line is spelt out, with account and user, because kProgress holds the English
  // wording.
  EXPECT_EQ(list.out,
            "Datenträger werden unter dem Konto Demo Account als Benutzer user@example.com aufgelistet...\n"
            "ID   Name   Profil   Status   Größe   Erstellt   Aktualisiert   Gemeinsam nutzbar   \n");

  Route("POST", kAttached + "/vol-1", 200, "");
  const RunResult attach = harness_.Run({"volume-attach", "vol-1", "--instance", "vm-1"});
  EXPECT_EQ(attach.exit_code, 0) << attach.err;
  // Only the last line is compared; the newline at its start makes sure that the line begins
  // there. The empty reply body is as good as the "{}" used for an attach elsewhere.
  EXPECT_TRUE(attach.out.ends_with("\nDer Datenträger mit der ID vol-1 wurde an die Instanz vm-1 angehängt.\n"))
      << attach.out;

  Route("DELETE", kVolumesPath + "/vol-1", 200, "");
  const RunResult deleted = harness_.Run({"volume-delete", "vol-1"});
  EXPECT_EQ(deleted.exit_code, 0) << deleted.err;
  EXPECT_TRUE(deleted.out.ends_with("\nDer Datenträger mit der ID vol-1 wurde gelöscht.\n")) << deleted.out;
}

// A bad number is caught while the flags are read, so the answer is the command's usage text and
// not a FAILED block. "20GB" shows that a number with something after it is refused as well, not
// cut to 20.
TEST_F(VolumesTest, ASizeThatIsNotANumberIsIncorrectUsage) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"volume-create", "data", "--type", "ssd", "--size", "ten"},
        std::vector<std::string>{"volume-update", "vol-1", "--size", "20GB"}}) {
    const RunResult r = harness_.Run(args);
    EXPECT_EQ(r.exit_code, 1) << args[0];
    // Finding the text at position 0 means the output starts with it. The name in it is that of
    // the command run, so the help shown is for that command and not for the whole plug-in.
    EXPECT_EQ(r.out.rfind("Incorrect Usage.\n\nNAME:\n" + args[0] + " - ", 0), 0u) << r.out;
  }
  EXPECT_TRUE(harness_.Service().Requests().empty());
}

}  // namespace
}  // namespace wi::tests::e2e

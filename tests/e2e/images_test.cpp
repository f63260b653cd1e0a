// The image commands end to end: the built plug-in against the local HTTPS
// test service through the proxy, with the exact requests and output.

#include <gtest/gtest.h>

#include "tests/e2e/plugin_harness.h"

namespace wi::tests::e2e {
namespace {

using support::Reply;
using support::RunResult;

// Runs the built plug-in as a child process for the image list, catalog, detail, create and delete
// commands, and compares its output, exit status and requests with exact expected text. Each test
// routes canned JSON replies on the local service, runs a command through the harness, then reads
// back the service's request log. The reply constants and the expected rows, detail block and JSON
// below describe the same images, so a change to one side needs the matching change on the other.
// The tenant route is set before each test, since the commands under a cloud instance read the
// tenant before each of their requests.
const std::string kBase = "/wcloud/v1/cloud-instances/ci-1/images";
// The catalog path names no cloud instance, and the catalog command is expected to send no tenant
// read.
const std::string kCatalog = "/wcloud/v1/images";
const std::string kTenantPath = "/wcloud/v1/tenants/tenant-1";
// Follows the words that name the action, as in "Listing images" or "Getting image img-1". The
// expected JSON outputs do not contain it.
const std::string kProgress = " under account Demo Account as user user@example.com...\n";

// The dates are chosen to be reformatted: the first has six fractional digits and is shown with
// three (.123456Z becomes .123Z), the second has none and gains .000 while keeping its -05:00
// offset. The &, < and > in the description tell the table, which shows them as they are, from the
// JSON, which escapes them.
const char kRhel[] =
    R"({"imageID":"img-1","name":"rhel","size":20,"state":"active","description":"RHEL & <tools>",)"
    R"("creationDate":"2026-01-02T03:04:05.123456Z","lastUpdateDate":"2026-01-03T00:00:00-05:00",)"
    R"("specifications":{"architecture":"ppc64","containerFormat":"bare","diskFormat":"raw","endianness":"big",)"
    R"("hypervisorType":"phyp","imageType":"stock","operatingSystem":"rhel"}})";
// Some properties only, no description.
const char kAix[] = R"({"imageID":"img-3","name":"aix","size":8,"creationDate":"2026-02-01T00:00:00Z",)"
                    R"("lastUpdateDate":"2026-02-01T00:00:00Z","specifications":{"operatingSystem":"aix"}})";
// No specifications, no dates.
const char kBare[] = R"({"imageID":"img-4","name":"bare","description":""})";

// A column is as wide as its widest cell, plus three blanks. Here "ppc64" sets the Arch column to
// 5 + 3 = 8, so the four letters of the heading are followed by four blanks. The last column is
// not padded to a common width: its text is followed by just three blanks, so lines differ in
// length.
const std::string kHeader =
    "Image   Name   Arch    Container Format   Disk Format   Hypervisor   Type    OS     Created                    "
    "Last Updated                    Description   \n";
const std::string kRhelRow =
    "img-1   rhel   ppc64   bare               raw           phyp         stock   rhel   2026-01-02T03:04:05.123Z   "
    "2026-01-03T00:00:00.000-05:00   RHEL & <tools>   \n";
// Specifications that are present but lack a property give an empty cell, not a dash. The missing
// description is empty too.
const std::string kAixRow =
    "img-3   aix                                                                  aix    2026-02-01T00:00:00.000Z   "
    "2026-02-01T00:00:00.000Z           \n";
// Without any specifications object each of its columns shows a dash, and so do the missing dates,
// while the empty description stays blank.
const std::string kBareRow =
    "img-4   bare   -       -                  -             -            -       -      -                          "
    "-                                  \n";

// The block is a two-column table whose heading cells are empty, hence the line of blanks: 16 for
// "Container Format" plus 3, then an empty cell plus 3, which makes 22. Values are not padded to a
// common width.
const std::string kRhelDetail =
    "                      \n"
    "Image              img-1   \n"
    "Name               rhel   \n"
    "Arch               ppc64   \n"
    "Container Format   bare   \n"
    "Disk Format        raw   \n"
    "Hypervisor         phyp   \n"
    "Type               stock   \n"
    "OS                 rhel   \n"
    "Created            2026-01-02T03:04:05.123Z   \n"
    "Last Updated       2026-01-03T00:00:00.000-05:00   \n"
    "Description        RHEL & <tools>   \n";

const std::string kRhelJSON =
    "{\n"
    "    \"creationDate\": \"2026-01-02T03:04:05.123Z\",\n"
    "    \"description\": \"RHEL \\u0026 \\u003ctools\\u003e\",\n"
    "    \"imageID\": \"img-1\",\n"
    "    \"lastUpdateDate\": \"2026-01-03T00:00:00.000-05:00\",\n"
    "    \"name\": \"rhel\",\n"
    "    \"size\": 20,\n"
    "    \"specifications\": {\n"
    "        \"architecture\": \"ppc64\",\n"
    "        \"containerFormat\": \"bare\",\n"
    "        \"diskFormat\": \"raw\",\n"
    "        \"endianness\": \"big\",\n"
    "        \"hypervisorType\": \"phyp\",\n"
    "        \"imageType\": \"stock\",\n"
    "        \"operatingSystem\": \"rhel\"\n"
    "    },\n"
    "    \"state\": \"active\"\n"
    "}";

// The list reply naming img-1 to img-4.
const char kFourListed[] =
    R"({"images":[{"imageID":"img-1","name":"rhel","href":"h1"},{"imageID":"img-2","name":"gone","href":"h2"},)"
    R"({"imageID":"img-3","name":"aix","href":"h3"},{"imageID":"img-4","name":"bare","href":"h4"}]})";

class ImagesTest : public testing::Test {
 protected:
  void SetUp() override { harness_.RouteTenant(); }

  // Method and target of every request the service saw, in order.
  std::vector<std::string> Wire() {
    // Headers and bodies are left out, so tests that care about them look at the requests
    // themselves.
    std::vector<std::string> lines;
    for (const auto& request : harness_.Service().Requests()) lines.push_back(request.method + " " + request.target);
    return lines;
  }
  // Routes the four images under base; img-2 cannot be read.
  void RouteFour(const std::string& base) {
    harness_.Service().Route("GET", base, Reply::Json(200, kFourListed));
    harness_.Service().Route("GET", base + "/img-1", Reply::Json(200, kRhel));
    // The failure sits in the middle of the list, so a test sees both that the command goes on to
    // img-3 and img-4 and that the failed image gets no row.
    harness_.Service().Route("GET", base + "/img-2", Reply::Json(404, R"({"description":"no such","error":"nf"})"));
    harness_.Service().Route("GET", base + "/img-3", Reply::Json(200, kAix));
    harness_.Service().Route("GET", base + "/img-4", Reply::Json(200, kBare));
  }
  // With an empty request log the loop checks nothing, so the callers first compare the log with
  // the requests they expect. The tenant reads are checked along with the image requests.
  void ExpectEveryRequestAuthorized() {
    for (const auto& request : harness_.Service().Requests()) {
      EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + kToken) << request.target;
      EXPECT_EQ(request.Header("Accept"), "application/json") << request.target;
    }
  }

  PluginHarness harness_;
};

TEST_F(ImagesTest, ListReadsEveryImageWithATenantReadBeforeEachRequest) {
  RouteFour(kBase);
  // The extra argument must change nothing: the list command takes no ID and does not reject one.
  const RunResult r = harness_.Run({"images", "ignored"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // In table form the warning goes to standard output, ahead of the heading, and one unreadable
  // image leaves the status at 0.
  EXPECT_EQ(r.out, "Listing images" + kProgress + "Unable to fetch details for image img-2\n" + kHeader + kRhelRow +
                       kAixRow + kBareRow);
  EXPECT_EQ(r.err, "");
  // Five requests, each after its own tenant read, make ten lines. The targets are built from the
  // image IDs; the href values h1 to h4 of the list reply are not followed.
  EXPECT_EQ(Wire(), (std::vector<std::string>{
                        "GET " + kTenantPath, "GET " + kBase, "GET " + kTenantPath, "GET " + kBase + "/img-1",
                        "GET " + kTenantPath, "GET " + kBase + "/img-2", "GET " + kTenantPath,
                        "GET " + kBase + "/img-3", "GET " + kTenantPath, "GET " + kBase + "/img-4"}));
  ExpectEveryRequestAuthorized();
}

TEST_F(ImagesTest, ListAsJsonWritesTheFullImagesAndTheWarningOnStandardError) {
  // The unreadable image comes first here, so the array must start correctly with the second entry
  // and hold no placeholder for the first.
  harness_.Service().Route("GET", kBase,
                           Reply::Json(200, R"({"images":[{"imageID":"img-2","href":"h"},{"imageID":"img-1"}]})"));
  harness_.Service().Route("GET", kBase + "/img-2", Reply::Json(500, "{}"));
  harness_.Service().Route("GET", kBase + "/img-1", Reply::Json(200, kRhel));
  const RunResult r = harness_.Run({"images", "--json"});
  EXPECT_EQ(r.exit_code, 0);
  std::string indented;
  // As an array element the image sits one level deeper, so four blanks go after each of its
  // newlines. Its first line gets its own four from the "[\n    " in the expected text.
  for (char c : kRhelJSON) {
    indented += c;
    if (c == '\n') indented += "    ";
  }
  EXPECT_EQ(r.out, "[\n    " + indented + "\n]");
  // With --json the warning moves to standard error, which keeps standard output parseable.
  EXPECT_EQ(r.err, "Unable to fetch details for image img-2\n");

  // The new route must take the place of the earlier one for the same method and path. An empty
  // list is a plain "[]" in JSON, and in table form a heading alone, with columns only as wide as
  // their titles.
  harness_.Service().Route("GET", kBase, Reply::Json(200, R"({"images":[]})"));
  EXPECT_EQ(harness_.Run({"images", "--json"}).out, "[]");
  EXPECT_EQ(harness_.Run({"images"}).out,
            "Listing images" + kProgress +
                "Image   Name   Arch   Container Format   Disk Format   Hypervisor   Type   OS   Created   "
                "Last Updated   Description   \n");
}

TEST_F(ImagesTest, ListEntryWithoutAnIdSendsNoRequestAndTheCommandGoesOn) {
  harness_.Service().Route("GET", kBase,
                           Reply::Json(200, R"({"images":[null,{"name":"x","href":"h"},{"imageID":"img-4"}]})"));
  harness_.Service().Route("GET", kBase + "/img-4", Reply::Json(200, kBare));
  const RunResult r = harness_.Run({"images"});
  EXPECT_EQ(r.exit_code, 0);
  // Both the null entry and the one with a name but no ID are reported with a dash in place of the
  // ID.
  EXPECT_EQ(r.out, "Listing images" + kProgress +
                       "Unable to fetch details for image -\n"
                       "Unable to fetch details for image -\n"
                       "Image   Name   Arch   Container Format   Disk Format   Hypervisor   Type   OS   Created   "
                       "Last Updated   Description   \n"
                       "img-4   bare   -      -                  -             -            -      -    -         "
                       "-                 \n");
  // Only the list and img-4 cost requests. The two entries without an ID cause not even a tenant
  // read.
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET " + kTenantPath, "GET " + kBase, "GET " + kTenantPath,
                                              "GET " + kBase + "/img-4"}));
}

TEST_F(ImagesTest, CatalogMakesOneListAndOneReadPerImageAndNoTenantRead) {
  RouteFour(kCatalog);
  const RunResult r = harness_.Run({"image-list-catalog"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Listing images" + kProgress + "Unable to fetch details for image img-2\n" + kHeader + kRhelRow +
                       kAixRow + kBareRow);
  // The tenant route exists in this test as well, so a needless tenant read would succeed
  // unnoticed by the command; only this exact comparison shows it.
  EXPECT_EQ(Wire(),
            (std::vector<std::string>{"GET " + kCatalog, "GET " + kCatalog + "/img-1", "GET " + kCatalog + "/img-2",
                                      "GET " + kCatalog + "/img-3", "GET " + kCatalog + "/img-4"}));
  ExpectEveryRequestAuthorized();

  harness_.Service().Route("GET", kCatalog, Reply::Json(200, R"({"images":[]})"));
  EXPECT_EQ(harness_.Run({"image-list-catalog", "--json"}).out, "[]");
}

TEST_F(ImagesTest, DetailAndJson) {
  harness_.Service().Route("GET", kBase + "/img-1", Reply::Json(200, kRhel));
  const RunResult r = harness_.Run({"image", "img-1"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Getting image img-1" + kProgress + kRhelDetail);
  // Compared before the next run, which sends requests of its own.
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET " + kTenantPath, "GET " + kBase + "/img-1"}));

  const RunResult json = harness_.Run({"image", "img-1", "--json"});
  EXPECT_EQ(json.exit_code, 0);
  EXPECT_EQ(json.out, kRhelJSON);
}

TEST_F(ImagesTest, AnImageIdWithBlanksAndSlashesStaysOnePathSegment) {
  // The slash must arrive as %2F and the blank as %20. Sent raw, "a/b c" would add a path segment
  // and address a different resource.
  harness_.Service().Route("GET", kBase + "/a%2Fb%20c", Reply::Json(200, kBare));
  const RunResult r = harness_.Run({"image", "a/b c", "--json"});
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(harness_.Service().Requests().back().target, kBase + "/a%2Fb%20c");
}

TEST_F(ImagesTest, CreateTellsExistingFromCreated) {
  // Only the status tells the two outcomes apart, as both replies carry the same image: 200 means
  // it was already there, 201 that it was made.
  const struct {
    int status;
    std::string line;
  } cases[] = {{200, "Image from image cat-7 already exists.\n"}, {201, "Image created from cat-7.\n"}};
  for (const auto& c : cases) {
    harness_.Service().Route("POST", kBase, Reply::Json(c.status, kRhel));
    const RunResult r = harness_.Run({"image-create", "cat-7"});
    EXPECT_EQ(r.exit_code, 0) << c.status;
    EXPECT_EQ(r.out, "Creating new image from cat-7" + kProgress + c.line + kRhelDetail);
    const auto requests = harness_.Service().Requests();
    // Stops the test before the index below, since size() - 2 on a shorter list would wrap around
    // to a huge unsigned value.
    ASSERT_GE(requests.size(), 2u);
    // The last two entries are looked at instead of the whole log, because the loop runs the
    // command several times.
    EXPECT_EQ(requests[requests.size() - 2].target, kTenantPath);
    EXPECT_EQ(requests.back().method, "POST");
    EXPECT_EQ(requests.back().target, kBase);
    EXPECT_EQ(requests.back().Header("Content-Type"), "application/json");
    // The source is sent without being given on the command line, and the body ends in a newline.
    EXPECT_EQ(requests.back().body, "{\"imageID\":\"cat-7\",\"source\":\"root-project\"}\n");

    const RunResult json = harness_.Run({"image-create", "cat-7", "--json"});
    EXPECT_EQ(json.exit_code, 0);
    // The JSON output is the same for 200 and 201; the line that tells them apart is left out.
    EXPECT_EQ(json.out, kRhelJSON) << c.status;
  }
}

TEST_F(ImagesTest, CreateFailureWritesItsBlockOnStandardError) {
  harness_.Service().Route("POST", kBase,
                           Reply::Json(422, R"({"description":"not in catalog","error":"unprocessable"})"));
  const RunResult r = harness_.Run({"image-create", "cat-0"});
  EXPECT_EQ(r.exit_code, 1);
  // A failed create writes to both streams: a short general block here, and the service's own
  // answer on standard output after the progress line. Failed reads and deletes leave standard
  // error empty.
  EXPECT_EQ(r.err, "FAILED\nFailed to create image.\n\n");
  // The message shows the path template with its placeholder, not the ci-1 of the actual request.
  EXPECT_EQ(r.out, "Creating new image from cat-0" + kProgress +
                       "FAILED\n[POST /wcloud/v1/cloud-instances/{cloud_instance_id}/images][422] "
                       "wcloudCloudinstancesImagesPostUnprocessableEntity  "
                       "&{Description:not in catalog Error:unprocessable}\n\n");
}

TEST_F(ImagesTest, DeleteAlwaysPrintsItsProgressLine) {
  // An empty body with status 200 counts as a successful delete.
  harness_.Service().Route("DELETE", kBase + "/img-1", Reply::Json(200, ""));
  const RunResult r = harness_.Run({"image-delete", "img-1"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Deleting image img-1" + kProgress + "OK\nImage img-1 is deleted.\n");
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET " + kTenantPath, "DELETE " + kBase + "/img-1"}));
  EXPECT_EQ(harness_.Service().Requests().back().body, "");

  harness_.Service().Route("DELETE", kBase + "/img-1", Reply::Json(410, R"({"description":"deleted","error":"gone"})"));
  const RunResult gone = harness_.Run({"image-delete", "img-1"});
  EXPECT_EQ(gone.exit_code, 1);
  EXPECT_EQ(gone.out, "Deleting image img-1" + kProgress +
                          "FAILED\n[DELETE /wcloud/v1/cloud-instances/{cloud_instance_id}/images/{image_id}][410] "
                          "wcloudCloudinstancesImagesDeleteGone  &{Description:deleted Error:gone}\n\n");
  EXPECT_EQ(gone.err, "");
}

TEST_F(ImagesTest, DocumentedAndUndocumentedFailures) {
  // The percent sign must come through unchanged, which it would not if the service's text were
  // ever used as a format string.
  harness_.Service().Route("GET", kBase + "/img-9", Reply::Json(404, R"({"description":"100% gone","error":"nf"})"));
  const RunResult documented = harness_.Run({"image", "img-9"});
  EXPECT_EQ(documented.exit_code, 1);
  EXPECT_EQ(documented.out, "Getting image img-9" + kProgress +
                                "FAILED\n[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/images/{image_id}][404] "
                                "wcloudCloudinstancesImagesGetNotFound  &{Description:100% gone Error:nf}\n\n");
  EXPECT_EQ(documented.err, "");

  harness_.Service().Route("GET", kCatalog, Reply::Json(401, R"({"error":"unauthorized"})"));
  const RunResult undocumented = harness_.Run({"image-list-catalog", "--json"});
  EXPECT_EQ(undocumented.exit_code, 1);
  // A status the command has no specific message for gives a general text. Only its start and its
  // closing blank line are checked. As the output begins with FAILED, no progress line comes
  // before it under --json.
  EXPECT_EQ(undocumented.out.rfind("FAILED\nunknown error (status 401): ", 0), 0u) << undocumented.out;
  EXPECT_TRUE(undocumented.out.ends_with("\n\n")) << undocumented.out;
}

TEST_F(ImagesTest, TheArgumentRuleFailsBeforeAnyRequest) {
  // Covers no ID and two IDs for each of the three commands that take exactly one. The first
  // element spells out its type so that the list's element type can be deduced; the others convert
  // to it.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"image"},
                                               {"image", "a", "b"},
                                               {"image-create"},
                                               {"image-create", "a", "b", "--json"},
                                               {"image-delete"},
                                               {"image-delete", "a", "b"}}) {
    const RunResult r = harness_.Run(args);
    EXPECT_EQ(r.exit_code, 1) << args[0];
    // The whole output is the failure block, so the rule is applied before the progress line is
    // printed.
    EXPECT_EQ(r.out, "FAILED\nImage ID is required\n\n") << args[0];
    EXPECT_EQ(r.err, "") << args[0];
  }
  // Checked after all six runs, so none of them sent even a tenant read.
  EXPECT_TRUE(harness_.Service().Requests().empty());
}

}  // namespace
}  // namespace wi::tests::e2e

/*
 * Runs the image commands against a stubbed service and compares the exact text on both outputs,
 * the requests sent and the returned error. A test sets routes for the paths it expects, parses a
 * command line with ParseFor, calls one Images method and then reads the captured UI and the
 * recorded requests. Captured text accumulates, so tests that run several commands give each its
 * own CapturedUI. The JSON bodies and the expected tables near the top belong together: changing
 * one value means changing the table or JSON text made from it.
 */
#include "plugin/commands/compute/images.h"

#include <gtest/gtest.h>

#include "platform/cli/exit_error.h"
#include "plugin/metadata/testing/parse_for.h"
#include "plugin/utils/testing/service_fixture.h"

namespace wi::plugin::commands::compute {
namespace {

using metadata::testing::ParseFor;
using platform::cli::ParsedCommandLine;
using tests::support::Reply;

// The ci-1 in this path comes from the tenant reply, which the commands read before they can
// address a cloud instance.
constexpr const char* kBase = "/wcloud/v1/cloud-instances/ci-1/images";
constexpr const char* kCatalog = "/wcloud/v1/images";
std::string At(const std::string& rest) { return std::string(kBase) + rest; }

constexpr const char* kFull = R"({"imageID":"img-1","name":"rhel-8","size":10,"state":"active",
    "description":"Red Hat <8>","creationDate":"2024-03-01T12:30:05.123456Z",
    "lastUpdateDate":"2024-03-02T00:00:00+02:00",
    "specifications":{"architecture":"ppc64","containerFormat":"bare","diskFormat":"raw",
      "endianness":"big","hypervisorType":"phyp","imageType":"stock","operatingSystem":"rhel"}})";
// Specifications with only some properties, no description.
constexpr const char* kPartial = R"({"imageID":"img-2","name":"aix","size":2,
    "creationDate":"2024-01-01T00:00:00Z","lastUpdateDate":"2024-01-02T00:00:00Z",
    "specifications":{"operatingSystem":"aix"}})";
// No specifications, no dates, no name.
constexpr const char* kSparse = R"({"imageID":"img-3","description":""})";

class ImagesTest : public utils::testing::ServiceFixture {
 protected:
  // Each call makes a new command object, as the real command table does, but on the fixture's
  // shared ui and context.
  error Run(error (Images::*method)(const ParsedCommandLine&), const ParsedCommandLine& command_line) {
    Images images = NewImages(ui.ui(), context);
    return (images.*method)(command_line);
  }
  // A command failure must carry an ExitError with code 1. The assertion on the pointer leaves
  // this helper before the null pointer could be used; it does not stop the calling test.
  static void ExpectFailed(const error& err) {
    auto* exit = platform::errors::As<platform::cli::ExitError>(err);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->ExitCode(), 1);
  }
  // The list of three images at base (the cloud instance's or the catalogue).
  void RouteList(const std::string& base) {
    // The names in this list are not what the table shows: the third entry is called "x" here, yet
    // its row has "-" because the image read on its own has no name.
    service.Route("GET", base, Reply::Json(200, R"({"images":[
        {"href":"/1","imageID":"img-1","name":"rhel-8"},
        {"href":"/2","imageID":"img-2","name":"aix"},
        {"href":"/3","imageID":"img-3","name":"x"}]})"));
    // Three different shapes of image: complete, with partial specifications, and with hardly
    // anything but an id.
    service.Route("GET", base + "/img-1", Reply::Json(200, kFull));
    service.Route("GET", base + "/img-2", Reply::Json(200, kPartial));
    service.Route("GET", base + "/img-3", Reply::Json(200, kSparse));
  }
};

constexpr const char* kHeaders =
    "Image   Name     Arch    Container Format   Disk Format   Hypervisor   Type    OS     Created                    "
    "Last Updated                    Description   \n";

// A column is as wide as its widest cell plus three blanks: "rhel-8" has six characters, so the
// Name column takes nine. The second row has blank cells for properties missing from its
// specifications, while the third has "-" because it has no specifications. Its description is an
// empty text and stays blank.
constexpr const char* kTable =
    "Image   Name     Arch    Container Format   Disk Format   Hypervisor   Type    OS     Created                    "
    "Last Updated                    Description   \n"
    "img-1   rhel-8   ppc64   bare               raw           phyp         stock   rhel   2024-03-01T12:30:05.123Z   "
    "2024-03-02T00:00:00.000+02:00   Red Hat <8>   \n"
    "img-2   aix                                                                    aix    2024-01-01T00:00:00.000Z   "
    "2024-01-02T00:00:00.000Z           \n"
    "img-3   -        -       -                  -             -            -       -      -                          "
    "-                                  \n";

TEST_F(ImagesTest, ListShowsEveryImageWithItsEmptyAndMissingCells) {
  RouteList(kBase);
  // The list takes no argument, and an extra one does no harm.
  EXPECT_EQ(Run(&Images::List, ParseFor("images", {"ignored"})), nullptr);
  EXPECT_EQ(ui.Out(), std::string("Listing images under account Acme Corp as user user@example.com...\n") + kTable);
  EXPECT_EQ(ui.Err(), "");
  // One pair of requests for the list and one for each of the three images, in list order and one
  // after the other.
  EXPECT_EQ(Wire(), (std::vector<std::string>{
                        "GET /wcloud/v1/tenants/tenant-1",
                        "GET " + At(""),
                        "GET /wcloud/v1/tenants/tenant-1",
                        "GET " + At("/img-1"),
                        "GET /wcloud/v1/tenants/tenant-1",
                        "GET " + At("/img-2"),
                        "GET /wcloud/v1/tenants/tenant-1",
                        "GET " + At("/img-3"),
                    }));
  ExpectTenantReadBeforeEachRequest();
}

TEST_F(ImagesTest, AnImageThatCannotBeReadIsWarnedAboutAndLeftOut) {
  RouteList(kBase);
  // This route takes the place of the one RouteList set for the same path, so it has to come after
  // that call.
  service.Route("GET", At("/img-2"), Reply::Json(404, R"({"error":"gone"})"));
  EXPECT_EQ(Run(&Images::List, ParseFor("images", {})), nullptr);
  const std::string table = kTable;
  // Cuts out the second row by joining the text before "img-2" to the text from "img-3" on. The
  // column widths stay the same, because the removed row is not the sole widest cell of a column.
  const std::string without_second = table.substr(0, table.find("img-2")) + table.substr(table.find("img-3"));
  EXPECT_EQ(ui.Out(),
            "Listing images under account Acme Corp as user user@example.com...\n"
            "Unable to fetch details for image img-2\n" +
                without_second);
}

TEST_F(ImagesTest, ListJSONWritesTheKeptImagesAndTheWarningOnTheErrorOutput) {
  RouteList(kBase);
  // A failed read of one image does not fail the command: the result is still nullptr and the
  // other two images are written.
  service.Route("GET", At("/img-1"), Reply::Json(500, "{}"));
  service.Route("GET", At("/img-2"), Reply::Json(200, R"({"imageID":"img-2","name":"a&b"})"));
  EXPECT_EQ(Run(&Images::List, ParseFor("images", {"--json"})), nullptr);
  // With --json the warning moves to the error output, so that the standard output remains one
  // valid JSON array.
  EXPECT_EQ(ui.Err(), "Unable to fetch details for image img-1\n");
  EXPECT_EQ(ui.Out(),
            "[\n"
            "    {\n"
            "        \"creationDate\": null,\n"
            "        \"imageID\": \"img-2\",\n"
            "        \"lastUpdateDate\": null,\n"
            "        \"name\": \"a\\u0026b\",\n"
            "        \"size\": null\n"
            "    },\n"
            "    {\n"
            "        \"creationDate\": null,\n"
            "        \"imageID\": \"img-3\",\n"
            "        \"lastUpdateDate\": null,\n"
            "        \"name\": null,\n"
            "        \"size\": null\n"
            "    }\n"
            "]");
}

TEST_F(ImagesTest, EmptyListsGiveTheHeaderRowOrAnEmptyArray) {
  using Method = error (Images::*)(const ParsedCommandLine&);
  // Both lists go through the same checks, since they share one flow and differ in path and in the
  // need for a cloud instance.
  const struct {
    Method method;
    const char* name;
    const char* path;
  } lists[] = {{&Images::List, "images", kBase}, {&Images::ListCatalog, "image-list-catalog", kCatalog}};
  for (const auto& list : lists) {
    service.Route("GET", list.path, Reply::Json(200, R"({"images":[]})"));
    // Each run gets its own UI, so the text of one run cannot leak into the comparison of the
    // next.
    utils::testing::CapturedUI table_ui;
    Images images = NewImages(table_ui.ui(), context);
    EXPECT_EQ((images.*list.method)(ParseFor(list.name, {})), nullptr);
    // Without rows a column is just its header plus three blanks, so Name is narrower here than in
    // the full table.
    EXPECT_EQ(
        table_ui.Out(),
        "Listing images under account Acme Corp as user user@example.com...\n"
        "Image   Name   Arch   Container Format   Disk Format   Hypervisor   Type   OS   Created   Last Updated   "
        "Description   \n")
        << list.name;
    utils::testing::CapturedUI json_ui;
    Images json_images = NewImages(json_ui.ui(), context);
    EXPECT_EQ((json_images.*list.method)(ParseFor(list.name, {"--json"})), nullptr);
    // An empty list must be written as an array, not as null.
    EXPECT_EQ(json_ui.Out(), "[]") << list.name;
  }
}

TEST_F(ImagesTest, ListEntryWithoutAnIdIsWarnedAndNeverRequested) {
  // Two ways of having no id: a null entry, and an object that lacks the key. Only the third entry
  // can be requested.
  service.Route("GET", kBase, Reply::Json(200, R"({"images":[null,{"href":"/x","name":"x"},{"imageID":"img-3"}]})"));
  service.Route("GET", At("/img-3"), Reply::Json(200, kSparse));
  EXPECT_EQ(Run(&Images::List, ParseFor("images", {"--json"})), nullptr);
  // One warning for each entry without an id, with "-" in place of the id.
  EXPECT_EQ(ui.Err(), "Unable to fetch details for image -\nUnable to fetch details for image -\n");
  EXPECT_TRUE(ui.Out().starts_with("[\n")) << ui.Out();
  // Two pairs of requests, one for the list and one for img-3; the entries without an id cause not
  // even a tenant read.
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET /wcloud/v1/tenants/tenant-1", "GET " + At(""),
                                              "GET /wcloud/v1/tenants/tenant-1", "GET " + At("/img-3")}));
}

TEST_F(ImagesTest, ListFailureGoesStraightToTheFailureLines) {
  service.Route("GET", kBase, Reply::Json(400, R"({"description":"bad","error":"e"})"));
  ExpectFailed(Run(&Images::List, ParseFor("images", {})));
  // The error text gives the method, the path with its placeholder still unfilled, the status and
  // the decoded body. No header row is printed, and unlike a failed create nothing goes to the
  // error output.
  EXPECT_EQ(
      ui.Out(),
      "Listing images under account Acme Corp as user user@example.com...\n"
      "FAILED\n"
      "[GET /wcloud/v1/cloud-instances/{cloud_instance_id}/images][400] wcloudCloudinstancesImagesGetallBadRequest  "
      "&{Description:bad Error:e}\n\n");
  EXPECT_EQ(ui.Err(), "");
}

TEST_F(ImagesTest, CatalogReadsNoTenantAndNoCloudInstance) {
  RouteList(kCatalog);
  // Replaces the third image's route, so the catalogue is also checked for leaving out an image
  // that cannot be read.
  service.Route("GET", std::string(kCatalog) + "/img-3", Reply::Json(404, "{}"));
  EXPECT_EQ(Run(&Images::ListCatalog, ParseFor("image-list-catalog", {})), nullptr);
  const std::string table = kTable;
  // The failed image is the last row, so cutting the table before "img-3" leaves exactly what is
  // expected.
  EXPECT_EQ(ui.Out(),
            "Listing images under account Acme Corp as user user@example.com...\n"
            "Unable to fetch details for image img-3\n" +
                table.substr(0, table.find("img-3")));
  // Four requests and no tenant read among them: the catalogue's path names no cloud instance.
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET /wcloud/v1/images", "GET /wcloud/v1/images/img-1",
                                              "GET /wcloud/v1/images/img-2", "GET /wcloud/v1/images/img-3"}));
  // Doing without the tenant does not mean doing without a login; the token goes along with each
  // request.
  for (const auto& request : service.Requests()) {
    EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + utils::testing::kToken);
  }
}

// The labels form a column of nineteen characters, the sixteen of "Container Format" plus three
// blanks. Values are not padded to a common width, each simply ends in three blanks. The first
// line is the empty header row.
constexpr const char* kDetailOfFull =
    "                      \n"
    "Image              img-1   \n"
    "Name               rhel-8   \n"
    "Arch               ppc64   \n"
    "Container Format   bare   \n"
    "Disk Format        raw   \n"
    "Hypervisor         phyp   \n"
    "Type               stock   \n"
    "OS                 rhel   \n"
    "Created            2024-03-01T12:30:05.123Z   \n"
    "Last Updated       2024-03-02T00:00:00.000+02:00   \n"
    "Description        Red Hat <8>   \n";

TEST_F(ImagesTest, GetShowsTheDetailTable) {
  service.Route("GET", At("/img-1"), Reply::Json(200, kFull));
  EXPECT_EQ(Run(&Images::Get, ParseFor("image", {"img-1"})), nullptr);
  EXPECT_EQ(ui.Out(),
            std::string("Getting image img-1 under account Acme Corp as user user@example.com...\n") + kDetailOfFull);
  // Unlike the list, showing one image takes a single tenant read and a single image read.
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET /wcloud/v1/tenants/tenant-1", "GET " + At("/img-1")}));
  ExpectTenantReadBeforeEachRequest();
}

TEST_F(ImagesTest, DetailOfAnImageWithoutSpecifications) {
  service.Route("GET", At("/img-3"), Reply::Json(200, kSparse));
  EXPECT_EQ(Run(&Images::Get, ParseFor("image", {"img-3"})), nullptr);
  // The missing name turns into "-", but the description is a plain text and an empty one leaves
  // its cell blank.
  EXPECT_EQ(ui.Out(),
            "Getting image img-3 under account Acme Corp as user user@example.com...\n"
            "                      \n"
            "Image              img-3   \n"
            "Name               -   \n"
            "Arch               -   \n"
            "Container Format   -   \n"
            "Disk Format        -   \n"
            "Hypervisor         -   \n"
            "Type               -   \n"
            "OS                 -   \n"
            "Created            -   \n"
            "Last Updated       -   \n"
            "Description           \n");
}

// The keys are in alphabetical order, "<" and ">" are escaped, and the dates have the same
// millisecond form as in the table.
constexpr const char* kFullJSON = R"({
    "creationDate": "2024-03-01T12:30:05.123Z",
    "description": "Red Hat \u003c8\u003e",
    "imageID": "img-1",
    "lastUpdateDate": "2024-03-02T00:00:00.000+02:00",
    "name": "rhel-8",
    "size": 10,
    "specifications": {
        "architecture": "ppc64",
        "containerFormat": "bare",
        "diskFormat": "raw",
        "endianness": "big",
        "hypervisorType": "phyp",
        "imageType": "stock",
        "operatingSystem": "rhel"
    },
    "state": "active"
})";

TEST_F(ImagesTest, GetJSONWritesOnlyTheImage) {
  service.Route("GET", At("/img-1"), Reply::Json(200, kFull));
  EXPECT_EQ(Run(&Images::Get, ParseFor("image", {"img-1", "--json"})), nullptr);
  // Comparing the whole output also proves that --json suppresses the progress line.
  EXPECT_EQ(ui.Out(), kFullJSON);
}

TEST_F(ImagesTest, CreateSendsTheTwoKeysAndTellsExistingFromCreated) {
  const struct {
    int status;
    const char* line;
  } cases[] = {
      {200, "Image from image cat-1 already exists.\n"},
      {201, "Image created from cat-1.\n"},
  };
  for (const auto& c : cases) {
    // Starts each case with an empty request record, on which the count of one operation below
    // depends. The tenant reply is then set again, because the create needs it to find ci-1.
    service.Reset();
    TenantReply(R"({"cloudInstances":[{"cloudInstanceID":"ci-1","href":"/h","region":"WDC-VORN"}]})");
    service.Route("POST", kBase, Reply::Json(c.status, kFull));
    utils::testing::CapturedUI own_ui;
    Images images = NewImages(own_ui.ui(), context);
    EXPECT_EQ(images.Create(ParseFor("image-create", {"cat-1"})), nullptr);
    // The two statuses differ in a single line; the progress line before it and the detail table
    // after it are the same.
    EXPECT_EQ(own_ui.Out(), std::string("Creating new image from cat-1 under account Acme Corp as user "
                                        "user@example.com...\n") +
                                c.line + kDetailOfFull)
        << c.status;
    // The tenant read is not counted as an operation. The assertion ends the test if nothing was
    // sent, before element 0 is used.
    ASSERT_EQ(Operations().size(), 1u);
    EXPECT_EQ(Operations()[0].method, "POST");
    EXPECT_EQ(Operations()[0].target, kBase);
    // The body is compared byte by byte, including the key order and the line feed at its end.
    EXPECT_EQ(Operations()[0].body, "{\"imageID\":\"cat-1\",\"source\":\"root-project\"}\n");
    ExpectTenantReadBeforeEachRequest();

    utils::testing::CapturedUI json_ui;
    Images json_images = NewImages(json_ui.ui(), context);
    EXPECT_EQ(json_images.Create(ParseFor("image-create", {"cat-1", "--json"})), nullptr);
    // With --json the output is the same for 200 and 201, so it does not tell an existing image
    // from a new one.
    EXPECT_EQ(json_ui.Out(), kFullJSON) << c.status;
  }
}

TEST_F(ImagesTest, CreateFailureWritesItsOwnBlockFirst) {
  service.Route("POST", kBase, Reply::Json(409, R"({"description":"copy running","error":"conflict"})"));
  ExpectFailed(Run(&Images::Create, ParseFor("image-create", {"cat-1"})));
  // A failed create reports twice: its own short block on the error output, and the service's
  // answer after the progress line on the standard output.
  EXPECT_EQ(ui.Err(), "FAILED\nFailed to create image.\n\n");
  EXPECT_EQ(ui.Out(),
            "Creating new image from cat-1 under account Acme Corp as user user@example.com...\n"
            "FAILED\n"
            "[POST /wcloud/v1/cloud-instances/{cloud_instance_id}/images][409] wcloudCloudinstancesImagesPostConflict  "
            "&{Description:copy running Error:conflict}\n\n");
}

TEST_F(ImagesTest, DeleteSaysOKAndTheResultLine) {
  // An empty body with status 200 counts as a successful delete.
  service.Route("DELETE", At("/img-1"), Reply::Json(200, ""));
  EXPECT_EQ(Run(&Images::Delete, ParseFor("image-delete", {"img-1"})), nullptr);
  EXPECT_EQ(ui.Out(),
            "Deleting image img-1 under account Acme Corp as user user@example.com...\n"
            "OK\n"
            "Image img-1 is deleted.\n");
  EXPECT_EQ(Wire(), (std::vector<std::string>{"GET /wcloud/v1/tenants/tenant-1", "DELETE " + At("/img-1")}));
}

TEST_F(ImagesTest, DeleteFailurePrintsTheProgressLineFirst) {
  service.Route("DELETE", At("/img-1"), Reply::Json(404, "{}"));
  ExpectFailed(Run(&Images::Delete, ParseFor("image-delete", {"img-1"})));
  // Only the beginning is compared; it fixes the order of progress line, FAILED and the text for a
  // 404 reply.
  const std::string head =
      "Deleting image img-1 under account Acme Corp as user user@example.com...\nFAILED\nunknown error (status 404)";
  EXPECT_TRUE(ui.Out().starts_with(head)) << ui.Out();
  EXPECT_EQ(ui.Err(), "");
}

TEST_F(ImagesTest, ArgumentRuleFailsBeforeAnyRequest) {
  using Method = error (Images::*)(const ParsedCommandLine&);
  const struct {
    const char* name;
    Method method;
  } commands[] = {{"image", &Images::Get}, {"image-create", &Images::Create}, {"image-delete", &Images::Delete}};
  for (const auto& command : commands) {
    // No argument, too many, and too many with --json. With one combination skipped below, the
    // three commands make eight runs.
    for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"a", "b"},
                             std::vector<std::string>{"a", "b", "--json"}}) {
      if (args.size() == 3 && std::string(command.name) == "image-delete") continue;  // it has no --json
      utils::testing::CapturedUI own_ui;
      Images images = NewImages(own_ui.ui(), context);
      ExpectFailed((images.*command.method)(ParseFor(command.name, args)));
      // The failure text stands alone, which shows that the check comes before the progress line.
      // It goes to the standard output even with --json.
      EXPECT_EQ(own_ui.Out(), "FAILED\nImage ID is required\n\n") << command.name;
      EXPECT_EQ(own_ui.Err(), "") << command.name;
    }
  }
  // Checked once after all runs: not even the tenant may be read for a wrong command line.
  EXPECT_TRUE(service.Requests().empty());
}

TEST_F(ImagesTest, ProgressLinesColourTheNames) {
  // Turns colours on, so the expected texts here contain escape sequences around the names.
  sdk::ostrix::terminal::testing::ScopedColors on(true);
  service.Route("DELETE", At("/img-1"), Reply::Json(200, "{}"));
  EXPECT_EQ(Run(&Images::Delete, ParseFor("image-delete", {"img-1"})), nullptr);
  EXPECT_TRUE(
      ui.Out().starts_with("Deleting image \x1b[36;1mimg-1\x1b[0m under account \x1b[36;1mAcme Corp\x1b[0m as "
                           "user \x1b[36;1muser@example.com\x1b[0m...\n"))
      << ui.Out();
  // The result line names the image without colour.
  EXPECT_TRUE(ui.Out().ends_with("\nImage img-1 is deleted.\n")) << ui.Out();

  // The create's result line does colour the id, unlike the delete's. A separate UI keeps the
  // delete's text out of the search.
  service.Route("POST", kBase, Reply::Json(201, kSparse));
  utils::testing::CapturedUI create_ui;
  Images images = NewImages(create_ui.ui(), context);
  EXPECT_EQ(images.Create(ParseFor("image-create", {"cat-1"})), nullptr);
  // The line feeds at both ends of the searched text make it match a whole line.
  EXPECT_NE(create_ui.Out().find("\nImage created from \x1b[36;1mcat-1\x1b[0m.\n"), std::string::npos)
      << create_ui.Out();
}

}  // namespace
}  // namespace wi::plugin::commands::compute

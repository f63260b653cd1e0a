// List entries whose id is empty or blank, end to end: every list command
// that reads its entries one by one treats them as entries without an id and
// sends no request for them, even when the service would answer the list's
// own path (which such a request would read) with the list again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/plugin_harness.h"

namespace wi::tests::e2e {
namespace {

using support::Reply;
using support::RunResult;

struct ListCase {
  std::vector<std::string> args;
  std::string list_path;
  std::string list_key;
  std::string id_key;
  // Where the read of one entry would go: this path, a slash and the id.
  std::string item_path;
  // How the command treats an entry without an id: its exit status and the
  // text it shows for the entry.
  int exit_code;
  std::string shown;
};

const std::string kInstance = "/wcloud/v1/cloud-instances/ci-1";

const std::vector<ListCase> kLists = {
    {{"volumes"},
     kInstance + "/volumes",
     "volumes",
     "volumeID",
     kInstance + "/volumes",
     0,
     "Unable to fetch details for volume -\n"},
    // A server instance's volumes are shown whole or not at all.
    {{"instance-volumes", "vm-1"},
     kInstance + "/wvm-instances/vm-1/volumes",
     "volumes",
     "volumeID",
     kInstance + "/volumes",
     1,
     "the volume list holds an entry without a volume id\n"},
    {{"images"},
     kInstance + "/images",
     "images",
     "imageID",
     kInstance + "/images",
     0,
     "Unable to fetch details for image -\n"},
    {{"image-list-catalog"},
     "/wcloud/v1/images",
     "images",
     "imageID",
     "/wcloud/v1/images",
     0,
     "Unable to fetch details for image -\n"},
    {{"networks"},
     kInstance + "/networks",
     "networks",
     "networkID",
     kInstance + "/networks",
     0,
     "Unable to fetch details for network -\n"},
    {{"instances"},
     kInstance + "/wvm-instances",
     "wvmInstances",
     "wvmInstanceID",
     kInstance + "/wvm-instances",
     0,
     "Unable to fetch details for instance -\n"},
};

// Ids as JSON string contents: empty, blanks, a tab, a line break.
const std::vector<std::string> kBlankIds = {"", " ", "   ", "\\t", "\\r\\n", " \\n "};

TEST(BlankIdsTest, EmptyOrBlankIdIsNeverRequested) {
  for (const ListCase& list : kLists) {
    for (const std::string& id : kBlankIds) {
      PluginHarness harness;
      harness.RouteTenant();
      const std::string body = "{\"" + list.list_key + "\":[{\"" + list.id_key + "\":\"" + id + "\"}]}";
      harness.Service().Route("GET", list.list_path, Reply::Json(200, body));
      // A read of the entry would fetch the list again and show it as an item.
      harness.Service().Route("GET", list.item_path + "/", Reply::Json(200, body));
      const RunResult r = harness.Run(list.args);
      const std::string what = list.args[0] + " with id \"" + id + "\"";
      EXPECT_EQ(r.exit_code, list.exit_code) << what << "\n" << r.out << r.err;
      for (const auto& request : harness.Service().Requests()) {
        EXPECT_FALSE(request.target.starts_with(list.item_path + "/")) << what << ": " << request.target;
      }
      EXPECT_NE(r.out.find(list.shown), std::string::npos) << what << "\n" << r.out;
    }
  }
}

}  // namespace
}  // namespace wi::tests::e2e

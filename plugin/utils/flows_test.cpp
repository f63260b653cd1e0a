// The shared command flows on prepared results, without the network: the
// paths that a live service rarely takes (no record and no error, failure
// blocks) and the list flow over another kind of item.

#include <gtest/gtest.h>

#include <map>

#include "client/w_cloud_w_vm_instances/w_cloud_w_vm_instances_client.h"
#include "platform/cli/exit_error.h"
#include "plugin/metadata/testing/parse_for.h"
#include "plugin/utils/arguments.h"
#include "plugin/utils/create_flow.h"
#include "plugin/utils/list_flow.h"
#include "plugin/utils/result_flow.h"
#include "plugin/utils/testing/captured_ui.h"
#include "plugin/utils/testing/fake_context.h"
#include "plugin/utils/testing/service_fixture.h"
#include "sdk/ostrix/terminal/testing/colors.h"

namespace wi::plugin::utils {
namespace {

namespace ops = client::w_cloud_w_vm_instances;
using metadata::testing::ParseFor;

// Gives each test a command over a captured UI and a fake context. The service client is left
// default-made, since the tests hand the flows their results directly instead of sending requests.
class FlowsTest : public ::testing::Test {
 protected:
  // Accepts an error only when an ExitError with status 1 can be found in it. On a null or foreign
  // error the assertion returns from this helper before the pointer is used, while the test itself
  // continues.
  static void ExpectFailed(const error& err) {
    auto* exit = platform::errors::As<platform::cli::ExitError>(err);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->ExitCode(), 1);
  }

  // Colours are off so that expected texts can be written plainly; a test that checks colours sets
  // its own scope over this one.
  sdk::ostrix::terminal::testing::ScopedColors colors{false};
  testing::CapturedUI ui;
  testing::FakeContext context;
  // Has to stay below ui and context: members are initialised in the order they are declared, and
  // this one is built from both.
  CommandObject command{ui.ui(), context, client::WendricIaas{}};
};

// With exactly one argument the rule hands it back and writes nothing.
TEST_F(FlowsTest, ArgumentRuleGivesTheOneArgument) {
  auto arg = RequireOneArgument(ParseFor("image", {"only"}), "Image ID is required", ui.ui());
  ASSERT_TRUE(arg.has_value());
  EXPECT_EQ(*arg, "only");
  EXPECT_EQ(ui.Out(), "");
}

// The print callback keeps the pointer, so the string must outlive the flow. It appends instead of
// assigning, so a detail printed twice, or not at all, shows up in the text. An instance without
// an id would read "?".
CreateFlow<models::WVMInstance> InstanceCreateFlow(std::string_view failed_block_id, std::string* printed) {
  return CreateFlow<models::WVMInstance>{
      .failed_block_id = failed_block_id,
      .exists_line = [](const models::WVMInstance& i) { return "exists " + i.WvmInstanceID.value_or("?"); },
      .created_line = [](const models::WVMInstance& i) { return "created " + i.WvmInstanceID.value_or("?"); },
      .nothing_id = "Image creation failure, no image returned",
      .print = [printed](const models::WVMInstance& i) { *printed += "detail " + i.WvmInstanceID.value_or("?"); },
  };
}

// The empty tuple holds two null records and a null error, so Finish gets past its error check and
// fails on the missing record with the nothing_id message. The detail must not be printed then.
TEST_F(FlowsTest, CreateWithNeitherRecordNorErrorFailsWithItsMessage) {
  std::string printed;
  ExpectFailed(InstanceCreateFlow({}, &printed)
                   .Finish(command, ParseFor("instance-create"),
                           std::tuple<std::shared_ptr<ops::WcloudWvminstancesPostOK>,
                                      std::shared_ptr<ops::WcloudWvminstancesPostCreated>, error>{}));
  EXPECT_EQ(ui.Out(), "FAILED\nImage creation failure, no image returned\n\n");
  EXPECT_EQ(printed, "");
}

// Finish chooses the line by which pointer is set: a 200 record gives "exists i-1", a 201 record
// "created i-2". Both runs write to the same UI and the same string, so the final checks also show
// their order.
TEST_F(FlowsTest, CreateTellsTheTwoRecordsApart) {
  auto ok = ops::NewWcloudWvminstancesPostOK();
  ok->Payload = models::WVMInstance{.WvmInstanceID = "i-1"};
  std::string printed;
  EXPECT_EQ(InstanceCreateFlow({}, &printed)
                .Finish(command, ParseFor("instance-create"),
                        std::make_tuple(ok, std::shared_ptr<ops::WcloudWvminstancesPostCreated>(), error())),
            nullptr);
  auto created = ops::NewWcloudWvminstancesPostCreated();
  created->Payload = models::WVMInstance{.WvmInstanceID = "i-2"};
  EXPECT_EQ(InstanceCreateFlow({}, &printed)
                .Finish(command, ParseFor("instance-create"),
                        std::make_tuple(std::shared_ptr<ops::WcloudWvminstancesPostOK>(), created, error())),
            nullptr);
  EXPECT_EQ(ui.Out(), "exists i-1\ncreated i-2\n");
  EXPECT_EQ(printed, "detail i-1detail i-2");
}

// A non-empty block id sends the error through FailGotErrorAfter: the block lands on the error
// output, the error's own text on the normal output. The two streams are captured apart, so their
// order relative to each other is not checked here.
TEST_F(FlowsTest, CreateFailureWritesTheBlockFirst) {
  std::string printed;
  ExpectFailed(InstanceCreateFlow("Failed to create image.", &printed)
                   .Finish(command, ParseFor("instance-create"),
                           std::make_tuple(std::shared_ptr<ops::WcloudWvminstancesPostOK>(),
                                           std::shared_ptr<ops::WcloudWvminstancesPostCreated>(),
                                           platform::errors::New("conflict"))));
  EXPECT_EQ(ui.Err(), "FAILED\nFailed to create image.\n\n");
  EXPECT_EQ(ui.Out(), "FAILED\nconflict\n\n");
}

TEST_F(FlowsTest, DeleteWithNeitherRecordNorErrorFailsWithItsMessage) {
  // A successful result that holds a null record, which is different from a result that holds an
  // error.
  const Result<std::shared_ptr<ops::WcloudWvminstancesDeleteOK>> nothing = nullptr;
  ExpectFailed(FinishWithResult(command, nothing, "deleted", "Volume deletion failure, unknown error"));
  EXPECT_EQ(ui.Out(), "FAILED\nVolume deletion failure, unknown error\n\n");
}

TEST_F(FlowsTest, DeleteSuccessSaysOKAndTheLine) {
  const Result<std::shared_ptr<ops::WcloudWvminstancesDeleteOK>> deleted = ops::NewWcloudWvminstancesDeleteOK();
  // The last argument is the message for a missing record; it must not appear when there is one.
  EXPECT_EQ(FinishWithResult(command, deleted, "Volume ID v-1 is deleted.", "unused"), nullptr);
  EXPECT_EQ(ui.Out(), "OK\nVolume ID v-1 is deleted.\n");
}

// The list flow over another kind of item, as the other resource commands use it.
ListFlow<models::WVMInstanceConsole> ConsoleListFlow(std::map<std::string, std::string> consoles,
                                                     Result<std::vector<std::optional<std::string>>> ids,
                                                     std::vector<std::string>* asked) {
  // The ids and consoles are copied into the callbacks, so the flow can run after this function
  // has returned. The list behind asked is held by pointer and must outlive the flow.
  return ListFlow<models::WVMInstanceConsole>{
      .progress_id = "Listing volumes under account {{.AccountName}} as user {{.Username}}...",
      .failed_block_id = "Failed to list volumes.",
      .unavailable_id = "Unable to fetch details for volume {{.VolumeID}}",
      .id_placeholder = "VolumeID",
      .read_ids = [ids] { return ids; },
      .read_item = [consoles, asked](const std::string& id) -> Result<models::WVMInstanceConsole> {
        // Noted before the lookup, so that ids whose read fails are recorded too.
        asked->push_back(id);
        auto found = consoles.find(id);
        if (found == consoles.end()) return platform::errors::Fail("not found");
        return models::WVMInstanceConsole{.ConsoleURL = found->second};
      },
      .headers =
          [] {
            return std::vector<std::string>{"URL", "Length"};
          },
      .row =
          [](const models::WVMInstanceConsole& c) {
            // The URL is read without a check, which holds because read_item sets it on every item
            // it returns.
            return std::vector<std::string>{*c.ConsoleURL, std::to_string(c.ConsoleURL->size())};
          },
  };
}

TEST_F(FlowsTest, ListReadsEachItemInOrderAndLeavesOutTheFailedOnes) {
  std::vector<std::string> asked;
  auto flow = ConsoleListFlow({{"a", "https://a"}, {"c", "https://ccc"}},
                              std::vector<std::optional<std::string>>{"a", "b", std::nullopt, "c"}, &asked);
  EXPECT_EQ(flow.Run(command, ParseFor("instances", {"ignored"})), nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(ui.Out(),
            "Listing volumes under account Acme Corp as user user@example.com...\n"
            "Unable to fetch details for volume b\n"
            "Unable to fetch details for volume -\n"
            "URL           Length   \n"
            "https://a     9   \n"
            "https://ccc   11   \n");
}

// When no item can be read, --json still prints an empty array, with no progress line and no
// newline, and the warning goes to the error output. When the id list itself fails, the usual
// failure lines appear even under --json, in place of any array.
TEST_F(FlowsTest, ListJSONAndFailedListRead) {
  std::vector<std::string> asked;
  EXPECT_EQ(ConsoleListFlow({}, std::vector<std::optional<std::string>>{"x"}, &asked)
                .Run(command, ParseFor("instances", {"--json"})),
            nullptr);
  EXPECT_EQ(ui.Out(), "[]");
  EXPECT_EQ(ui.Err(), "Unable to fetch details for volume x\n");
  // A fresh UI and command, so that the text of the first run does not mix with the failure's.
  testing::CapturedUI failing_ui;
  CommandObject failing{failing_ui.ui(), context, client::WendricIaas{}};
  ExpectFailed(
      ConsoleListFlow({}, platform::errors::Fail("list down"), &asked).Run(failing, ParseFor("instances", {"--json"})));
  EXPECT_EQ(failing_ui.Err(), "FAILED\nFailed to list volumes.\n\n");
  EXPECT_EQ(failing_ui.Out(), "FAILED\nlist down\n\n");
}

// The warnings of unreadable items: on the output in the warning colour for a
// table; on the error output under --json, the output holding only the JSON.
TEST_F(FlowsTest, ListWarningsGoToTheErrorOutputOnlyUnderJSON) {
  sdk::ostrix::terminal::testing::ScopedColors on(true);
  // The id has its own colour inside the coloured warning, so each line ends with two resets. Both
  // cases expect these same bytes and differ only in the stream that carries them.
  const std::string warnings =
      "\x1b[35;1mUnable to fetch details for volume \x1b[36;1mb\x1b[0m\x1b[0m\n"
      "\x1b[35;1mUnable to fetch details for volume \x1b[36;1m-\x1b[0m\x1b[0m\n";
  // Indented by four spaces, with no newline at the end.
  const std::string json = "[\n    {\n        \"consoleURL\": \"https://a\"\n    }\n]";
  // The ids in both cases are "a", which is found, "b", which is not, and an absent one: one row
  // and two warnings.
  const struct {
    std::vector<std::string> args;
    std::string out;
    std::string err;
  } cases[] = {
      {{"--json"}, json, warnings},
      {{},
       "Listing volumes under account \x1b[36;1mAcme Corp\x1b[0m as user \x1b[36;1muser@example.com\x1b[0m...\n" +
           warnings + "\x1b[1mURL\x1b[0m         \x1b[1mLength\x1b[0m   \n\x1b[36;1mhttps://a\x1b[0m   9   \n",
       ""},
  };
  for (const auto& c : cases) {
    // Each case captures on its own, or the second would also see the text of the first.
    testing::CapturedUI list_ui;
    CommandObject list{list_ui.ui(), context, client::WendricIaas{}};
    std::vector<std::string> asked;
    EXPECT_EQ(
        ConsoleListFlow({{"a", "https://a"}}, std::vector<std::optional<std::string>>{"a", "b", std::nullopt}, &asked)
            .Run(list, ParseFor("volumes", c.args)),
        nullptr);
    // Names the case in a failure message, since the table case has no arguments to show.
    const std::string mode = c.args.empty() ? "table" : "--json";
    EXPECT_EQ(list_ui.Out(), c.out) << mode;
    EXPECT_EQ(list_ui.Err(), c.err) << mode;
  }
}

// A null reference and a reference without an id both become an absent id at the same position, so
// three references give three results. ListFlow can then warn about each of them.
TEST_F(FlowsTest, ReferenceIdsKeepOrderAndAbsence) {
  std::optional<std::vector<std::optional<models::WVMInstanceReference>>> references =
      std::vector<std::optional<models::WVMInstanceReference>>{models::WVMInstanceReference{.WvmInstanceID = "a"},
                                                               std::nullopt, models::WVMInstanceReference{}};
  EXPECT_EQ(ReferenceIds(references, &models::WVMInstanceReference::WvmInstanceID),
            (std::vector<std::optional<std::string>>{"a", std::nullopt, std::nullopt}));
  // A list that is absent altogether gives no ids, not one absent id.
  EXPECT_TRUE(ReferenceIds(decltype(references){}, &models::WVMInstanceReference::WvmInstanceID).empty());
}

// Blanks made of spaces, tabs, line ends, vertical tabs or form feeds count as absent. An id with
// other characters is not trimmed: " v-1 " keeps both of its spaces.
TEST_F(FlowsTest, EmptyOrBlankIdIsNoId) {
  for (const std::string id : {"", " ", "\t", "  \r\n", "\v\f"}) {
    std::optional<std::vector<std::optional<models::VolumeReference>>> references =
        std::vector<std::optional<models::VolumeReference>>{models::VolumeReference{.VolumeID = id},
                                                            models::VolumeReference{.VolumeID = " v-1 "}};
    // The brackets in the message make a blank id visible when a case fails.
    EXPECT_EQ(ReferenceIds(references, &models::VolumeReference::VolumeID),
              (std::vector<std::optional<std::string>>{std::nullopt, " v-1 "}))
        << "[" << id << "]";
  }
}

}  // namespace
}  // namespace wi::plugin::utils

#include "plugin/utils/write_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "models/wvm_instance.h"
#include "models/wvm_instance_console.h"
#include "platform/io/string_writer.h"
#include "plugin/utils/testing/captured_ui.h"

namespace wi::plugin::utils {
namespace {

TEST(WriteJSONTest, FourBlanksEscapedAndNoFinalNewline) {
  testing::CapturedUI ui;
  WriteJSON(models::WVMInstanceConsole{.ConsoleURL = "https://c.example/?a=<b>&c"}, ui.ui());
  EXPECT_EQ(ui.Out(), "{\n    \"consoleURL\": \"https://c.example/?a=\\u003cb\\u003e\\u0026c\"\n}");
  EXPECT_EQ(ui.Trace(), "");
}

TEST(WriteJSONTest, ListOfModelsAndEmptyList) {
  testing::CapturedUI ui;
  WriteJSON(std::vector<models::WVMInstanceConsole>{}, ui.ui());
  EXPECT_EQ(ui.Out(), "[]");
  testing::CapturedUI two;
  WriteJSON(std::vector<models::WVMInstanceConsole>{{.ConsoleURL = "a"}, {}}, two.ui());
  EXPECT_EQ(two.Out(),
            "[\n    {\n        \"consoleURL\": \"a\"\n    },\n    {\n        \"consoleURL\": null\n    }\n]");
}

// For a terminal the controls it would act on are escaped; otherwise the
// service's text is written as it came, byte for byte.
TEST(WriteJSONTest, TerminalEscapingOfControlsOnlyWhenAsked) {
  const models::WVMInstanceConsole console{.ConsoleURL = "ev\x7fil\u0085x\u009b31my\u202edrow\u2066z<"};
  const struct {
    bool escape_controls;
    std::string text;
  } cases[] = {
      {true, "{\n    \"consoleURL\": \"ev\\u007fil\\u0085x\\u009b31my\\u202edrow\\u2066z\\u003c\"\n}"},
      {false, "{\n    \"consoleURL\": \"ev\x7fil\u0085x\u009b31my\u202edrow\u2066z\\u003c\"\n}"},
  };
  for (const auto& c : cases) {
    platform::io::StringWriter out;
    EXPECT_EQ(json_detail::EncodeTo(console, out, c.escape_controls), nullptr);
    EXPECT_EQ(out.Text(), c.text) << c.escape_controls;
  }
}

// Nothing at all, also when the failure comes after more than a batch of text.
TEST(WriteJSONTest, EncodingFailureIsTracedAndNothingWritten) {
  models::WVMInstance failing;
  failing.Memory = std::numeric_limits<double>::infinity();
  models::WVMInstance large;
  large.ServerName = std::string(100000, 'n');
  for (const std::vector<models::WVMInstance>& list :
       {std::vector<models::WVMInstance>{failing}, std::vector<models::WVMInstance>{large, large, failing}}) {
    testing::CapturedUI ui;
    WriteJSON(list, ui.ui());
    EXPECT_EQ(ui.Out(), "") << list.size();
    EXPECT_TRUE(ui.Trace().starts_with("Unable to unmarshal JSON response:\n ")) << ui.Trace();
  }
}

}  // namespace
}  // namespace wi::plugin::utils

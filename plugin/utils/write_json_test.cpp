#include "plugin/utils/write_json.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "models/wvm_instance.h"
#include "models/wvm_instance_console.h"
#include "plugin/utils/testing/captured_ui.h"
#include "sdk/ostrix/terminal/color.h"
#include "sdk/ostrix/terminal/color_internal.h"
#include "sdk/ostrix/terminal/testing/pseudo_terminal.h"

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

// Standard output on a pseudo-terminal, tested as start-up tests it, for the
// life of the object; then the test's result is put back as it was.
class StdoutOnATerminal {
 public:
  StdoutOnATerminal() : was_terminal_(sdk::ostrix::terminal::StdoutIsTerminal()) {
    if (!terminal_.Open()) return;
    std::fflush(stdout);
    saved_ = ::dup(1);
    if (saved_ >= 0 && ::dup2(terminal_.slave, 1) == 1) sdk::ostrix::terminal::internal::TestStdoutIsTerminal();
  }
  ~StdoutOnATerminal() {
    if (saved_ < 0) return;
    if (!was_terminal_) {
      const int not_a_terminal = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
      ::dup2(not_a_terminal, 1);
      ::close(not_a_terminal);
    }
    sdk::ostrix::terminal::internal::TestStdoutIsTerminal();
    ::dup2(saved_, 1);
    ::close(saved_);
  }
  StdoutOnATerminal(const StdoutOnATerminal&) = delete;
  StdoutOnATerminal& operator=(const StdoutOnATerminal&) = delete;

 private:
  const bool was_terminal_;
  sdk::ostrix::terminal::testing::PseudoTerminal terminal_;
  int saved_ = -1;
};

// WriteJSON's own choice: the controls a terminal would act on are escaped
// when standard output is a terminal and written as they came otherwise (how
// they are escaped is the JSON writer's).
TEST(WriteJSONTest, ControlsAreEscapedOnlyWhenStandardOutputIsATerminal) {
  const models::WVMInstanceConsole console{.ConsoleURL = "ev\x7fil\u202ez<"};
  const struct {
    bool on_terminal;
    std::string text;
  } cases[] = {
      {true, "{\n    \"consoleURL\": \"ev\\u007fil\\u202ez\\u003c\"\n}"},
      {false, "{\n    \"consoleURL\": \"ev\x7fil\u202ez\\u003c\"\n}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.on_terminal ? "terminal" : "no terminal");
    std::optional<StdoutOnATerminal> terminal;
    if (c.on_terminal) terminal.emplace();
    const bool tested_as_terminal = sdk::ostrix::terminal::StdoutIsTerminal();
    testing::CapturedUI ui;
    WriteJSON(console, ui.ui());
    terminal.reset();
    ASSERT_EQ(tested_as_terminal, c.on_terminal);
    EXPECT_EQ(ui.Out(), c.text);
    EXPECT_EQ(ui.Trace(), "");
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

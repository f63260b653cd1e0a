/*
 * Runs each kind of failure report against a captured UI and compares the exact text on the
 * output, the error output and the trace. The cases go from a plain message through time-outs and
 * other errors to a report with a block of its own. Colours are switched on or off in each test,
 * because the expected text depends on them.
 */
#include "plugin/utils/failure.h"

#include <gtest/gtest.h>

#include "platform/cli/exit_error.h"
#include "platform/http/client.h"
#include "plugin/utils/testing/captured_ui.h"
#include "sdk/ostrix/terminal/testing/colors.h"

namespace wi::plugin::utils {
namespace {

using testing::CapturedUI;

// A failed ASSERT_NE leaves only this helper, before the null pointer is used; the calling test
// goes on.
void ExpectExitStatusOne(const error& err) {
  auto* exit = platform::errors::As<platform::cli::ExitError>(err);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->ExitCode(), 1);
  EXPECT_EQ(exit->Error(), "");
}

// The empty line comes from the newline that Fail appends, on top of the one Say writes. The trace
// has two spaces because the label ends in one and Println puts another between its values.
TEST(FailWithErrorTest, ThreeLinesOnOutputAndTrace) {
  sdk::ostrix::terminal::testing::ScopedColors colors(false);
  CapturedUI ui;
  error err = FailWithError("Instance ID is required", ui.ui());
  ExpectExitStatusOne(err);
  EXPECT_EQ(ui.Out(), "FAILED\nInstance ID is required\n\n");
  EXPECT_EQ(ui.Err(), "");
  EXPECT_EQ(ui.Trace(), "Failing with error:  Instance ID is required\n");
}

// Only the word FAILED gets colour codes; the template braces and percent signs must come out as
// they went in.
TEST(FailWithErrorTest, FailedIsColouredAndMessageIsNotAFormat) {
  sdk::ostrix::terminal::testing::ScopedColors colors(true);
  CapturedUI ui;
  (void)FailWithError("100% {{.Name}} %s %v", ui.ui());
  EXPECT_EQ(ui.Out(), "\x1b[31;1mFAILED\x1b[0m\n100% {{.Name}} %s %v\n\n");
}

TEST(FailGotErrorTest, DeadlineBareOrWrappedGivesTimeOutMessage) {
  sdk::ostrix::terminal::testing::ScopedColors colors(false);
  const std::string timed_out =
      "FAILED\nTimed out trying to connect to Veltrom Cloud Wendric Infrastructure Service.\n\n";
  // The deadline bare, inside a URL error, inside one with extra text, and under a plain wrapper:
  // the cause decides, not the wording around it.
  const error cases[] = {
      platform::errors::DeadlineExceeded(),
      std::make_shared<platform::http::URLError>("Get", "https://host/x", platform::errors::DeadlineExceeded()),
      std::make_shared<platform::http::URLError>("Get", "https://host/x", platform::errors::DeadlineExceeded(),
                                                 " (Client.Timeout exceeded while awaiting headers)"),
      platform::errors::Wrap("outer: ", platform::errors::DeadlineExceeded()),
  };
  for (const error& cause : cases) {
    CapturedUI ui;
    ExpectExitStatusOne(FailGotError(cause, ui.ui()));
    EXPECT_EQ(ui.Out(), timed_out) << cause->Error();
  }
}

// The %20 in the address must survive as it is.
TEST(FailGotErrorTest, OtherErrorsShowTheirTextUnchanged) {
  sdk::ostrix::terminal::testing::ScopedColors colors(false);
  CapturedUI ui;
  const error cause = std::make_shared<platform::http::URLError>(
      "Get", "https://host/a%20b", platform::errors::New("dial tcp 127.0.0.1:1: connect: connection refused"));
  ExpectExitStatusOne(FailGotError(cause, ui.ui()));
  EXPECT_EQ(ui.Out(), "FAILED\nGet \"https://host/a%20b\": dial tcp 127.0.0.1:1: connect: connection refused\n\n");
}

// The two blocks go to different streams: the command's own to the error output, the error's text
// to the output.
TEST(FailGotErrorAfterTest, OwnBlockOnErrorOutputThenFailureLines) {
  sdk::ostrix::terminal::testing::ScopedColors colors(false);
  CapturedUI ui;
  ExpectExitStatusOne(FailGotErrorAfter("Failed to list volumes.", platform::errors::New("boom"), ui.ui()));
  EXPECT_EQ(ui.Err(), "FAILED\nFailed to list volumes.\n\n");
  EXPECT_EQ(ui.Out(), "FAILED\nboom\n\n");
}

}  // namespace
}  // namespace wi::plugin::utils

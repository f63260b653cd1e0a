// The real standard writers, in a child process whose standard output and error are pipes or a
// pseudo-terminal, with the colour decision taken by Init from the child's environment.

#include "sdk/ostrix/terminal/standard_streams.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "sdk/ostrix/terminal/color.h"
#include "sdk/ostrix/terminal/init.h"
#include "sdk/ostrix/terminal/testing/pseudo_terminal.h"
#include "sdk/ostrix/terminal/ui.h"

namespace wi::sdk::ostrix::terminal {
namespace {

enum class Stream { kPipe, kTerminal };

// One end of a child's standard stream: a pipe or a pseudo-terminal, read by the parent.
class Capture {
 public:
  // Only one kind of stream is opened. The write end goes to the child in either case, through
  // ChildEnd.
  explicit Capture(Stream kind) : kind_(kind) {
    if (kind_ == Stream::kPipe) {
      int ends[2];
      EXPECT_EQ(::pipe(ends), 0);
      read_end_ = ends[0];
      write_end_ = ends[1];
    } else {
      EXPECT_TRUE(pty_.Open());
      // A terminal normally turns a line feed into a carriage return and a line feed on output.
      // Raw mode avoids that, so the same expected text serves pipes and terminals.
      pty_.MakeRaw();
      write_end_ = pty_.slave;
    }
  }
  ~Capture() {
    if (kind_ == Stream::kPipe) {
      ::close(read_end_);
      // Received has already closed this end when it ran, and -1 records that. The terminal's
      // descriptors belong to pty_ and are not closed here.
      if (write_end_ >= 0) ::close(write_end_);
    }
  }
  int ChildEnd() const { return write_end_; }
  // Everything the child wrote; call after the child has ended.
  std::string Received() {
    if (kind_ == Stream::kTerminal) return pty_.Shown();
    ::close(write_end_);
    write_end_ = -1;
    std::string text;
    char buffer[512];
    // read reports the end of a pipe only when all write ends are closed. The child's copies went
    // with its exit and the parent's was closed above; otherwise this loop would wait for ever.
    ssize_t got = 0;
    while ((got = ::read(read_end_, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    return text;
  }

 private:
  Stream kind_;
  testing::PseudoTerminal pty_;
  int read_end_ = -1;
  int write_end_ = -1;
};

struct Environment {
  const char* current;  // ZIVADAZURODE_RERUV, null: unset
  const char* legacy;   // OSTRIX_COLOR, null: unset
};

struct ChildOutput {
  std::string out;
  std::string err;
  // The raw status from waitpid, to be taken apart with WIFEXITED and WEXITSTATUS.
  int status = -1;
};

// Runs body in a child with the environment and the two streams, after the start-up Init.
ChildOutput RunChild(Environment environment, Stream out_kind, Stream err_kind, const std::function<void()>& body) {
  // Both captures are opened before the fork, so that parent and child share their descriptors.
  Capture out(out_kind);
  Capture err(err_kind);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out.ChildEnd(), 1);
    ::dup2(err.ChildEnd(), 2);
    // A null value removes the variable, so a setting inherited from the shell that runs the tests
    // cannot affect the result.
    if (environment.current)
      ::setenv("ZIVADAZURODE_RERUV", environment.current, 1);
    else
      ::unsetenv("ZIVADAZURODE_RERUV");
    if (environment.legacy)
      ::setenv("OSTRIX_COLOR", environment.legacy, 1);
    else
      ::unsetenv("OSTRIX_COLOR");
    // Init must come after the streams and the variables are in place, because it takes the colour
    // decision from them. After the body, _exit ends the child without running the parent's exit
    // handlers or returning into the test runner.
    Init();
    body();
    ::_exit(0);
  }
  // The pipes are drained after the child has ended, so a body may write no more than a pipe can
  // buffer.
  ChildOutput result;
  ::waitpid(child, &result.status, 0);
  result.out = out.Received();
  result.err = err.Received();
  return result;
}

// One flag covers both streams, because the writers share a single decision.
struct StreamColorCase {
  const char* name;
  Environment environment;
  Stream out;
  Stream err;
  bool colored;
};

class StandardWritersTest : public ::testing::TestWithParam<StreamColorCase> {};

TEST_P(StandardWritersTest, ColourFollowsTheSettingAndTheTerminalTestOfStandardOutput) {
  const StreamColorCase& c = GetParam();
  const ChildOutput output = RunChild(c.environment, c.out, c.err, [] {
    (void)StdoutWriter().Write(EntityNameColor("name") + "\n");
    (void)StderrWriter().Write(FailureColor("failure") + "\n");
    // The decision was taken at start-up: changing the setting now changes nothing.
    ::setenv("ZIVADAZURODE_RERUV", ColorsEnabled() ? "false" : "true", 1);
    (void)StdoutWriter().Write(EntityNameColor("name") + "\n");
  });
  // Status 0 shows that the child got through the whole body and was not stopped by a signal on
  // the way.
  ASSERT_TRUE(WIFEXITED(output.status) && WEXITSTATUS(output.status) == 0);
  if (c.colored) {
    EXPECT_EQ(output.out, "\x1b[36;1mname\x1b[0m\n\x1b[36;1mname\x1b[0m\n");
    EXPECT_EQ(output.err, "\x1b[31;1mfailure\x1b[0m\n");
  } else {
    EXPECT_EQ(output.out, "name\nname\n");
    EXPECT_EQ(output.err, "failure\n");
  }
}

// With no setting, standard output decides for both writers, so errors on a terminal stay plain
// while output goes to a pipe. An empty current variable counts as unset and lets the legacy one
// decide. "True" is not recognised as a setting, so the terminal test applies: coloured on a
// terminal, plain in a pipe.
INSTANTIATE_TEST_SUITE_P(
    Settings, StandardWritersTest,
    ::testing::Values(
        StreamColorCase{"false_on_terminal", {"false", nullptr}, Stream::kTerminal, Stream::kTerminal, false},
        StreamColorCase{"true_into_pipe", {"true", nullptr}, Stream::kPipe, Stream::kPipe, true},
        StreamColorCase{"unset_on_terminal", {nullptr, nullptr}, Stream::kTerminal, Stream::kPipe, true},
        StreamColorCase{
            "unset_into_pipe_with_terminal_error_output", {nullptr, nullptr}, Stream::kPipe, Stream::kTerminal, false},
        StreamColorCase{"empty_current_legacy_false", {"", "false"}, Stream::kTerminal, Stream::kTerminal, false},
        StreamColorCase{"legacy_true_into_pipe", {nullptr, "true"}, Stream::kPipe, Stream::kPipe, true},
        StreamColorCase{"current_wins_over_legacy", {"false", "true"}, Stream::kPipe, Stream::kPipe, false},
        StreamColorCase{"capitalised_true_on_terminal", {"True", nullptr}, Stream::kTerminal, Stream::kPipe, true},
        StreamColorCase{"capitalised_true_into_pipe", {"True", nullptr}, Stream::kPipe, Stream::kPipe, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StandardUI, PrintsThroughTheStandardWriters) {
  const ChildOutput output = RunChild({"true", nullptr}, Stream::kPipe, Stream::kPipe, [] {
    auto ui = NewStdUI();
    // The text holds format marks that must be printed as they are.
    ui->Say("Listing 100% of {{.Name}} %d");
    ui->Warn("Unable to fetch details for instance " + EntityNameColor("i-1"));
    ui->Ok();
    auto table = ui->Table({"ID", "Name"});
    table->Add({"i-1", "\u4e2d\u6587"});
    table->Print();
    ui->Failed("disk full");
  });
  ASSERT_TRUE(WIFEXITED(output.status) && WEXITSTATUS(output.status) == 0);
  // The warning ends in two resets, since the coloured name sits inside a coloured line. Columns
  // are padded to the widest cell plus three blanks: "ID" gets one more to match "i-1". The two
  // Chinese characters take two columns each, four in all like "Name", and so get just three
  // blanks.
  EXPECT_EQ(output.out,
            "Listing 100% of {{.Name}} %d\n"
            "\x1b[35;1mUnable to fetch details for instance \x1b[36;1mi-1\x1b[0m\x1b[0m\n"
            "\x1b[32;1mOK\x1b[0m\n"
            "\x1b[1mID\x1b[0m    \x1b[1mName\x1b[0m   \n"
            "\x1b[36;1mi-1\x1b[0m   \u4e2d\u6587   \n");
  EXPECT_EQ(output.err, "\x1b[31;1mFAILED\x1b[0m\ndisk full\n\n");
}

}  // namespace
}  // namespace wi::sdk::ostrix::terminal

#include "tests/support/process_runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "tests/support/config_folder.h"
#include "tests/support/deadline_bounds.h"

namespace wi::tests::support {
namespace {

TEST(RunProgram, ExactEnvironmentArgumentsAndStreams) {
  RunSpec spec;
  spec.program = "/bin/sh";
  spec.args = {"-c", "printf '%s|%s|%s' \"$1\" \"$ONLY\" \"${HOME-unset}\"; printf err >&2; exit 3", "sh", "a b"};
  spec.env = {"ONLY=1"};
  RunResult result = RunProgram(spec);
  EXPECT_EQ(result.out, "a b|1|unset");
  EXPECT_EQ(result.err, "err");
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_FALSE(result.timed_out);
}

TEST(RunProgram, StandardInputGivenOrEmpty) {
  RunSpec spec;
  spec.program = "/bin/cat";
  spec.stdin_data = "typed\n";
  EXPECT_EQ(RunProgram(spec).out, "typed\n");
  spec.stdin_data.reset();
  RunResult none = RunProgram(spec);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.exit_code, 0);
}

// A reader that stops after three bytes: the child's later writes fail, and
// the shell, which starts with the default SIGPIPE, ends by that signal.
TEST(RunProgram, StandardOutputWhoseReaderStopsEarly) {
  RunSpec spec;
  spec.program = "/bin/sh";
  spec.args = {"-c", "printf abcdef; while printf x; do :; done; echo never >&2"};
  spec.stdout_read_limit = 3;
  spec.time_limit = std::chrono::seconds(60);
  const RunResult result = RunProgram(spec);
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(result.out, "abc");
  EXPECT_EQ(result.out_size, 3u);
  EXPECT_EQ(result.signal, SIGPIPE);
  EXPECT_EQ(result.err, "");
}

TEST(RunProgram, StandardOutputIntoAGivenFileAndStandardErrorJoined) {
  const struct {
    bool given_file;
    bool joined;
    std::string out;
    std::string err;
    std::string file;
  } cases[] = {
      {false, true, "out-err", "", ""},
      {true, false, "", "-err", "out"},
      {true, true, "", "", "out-err"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.given_file ? "file" : "pipe") + (c.joined ? ", joined" : ""));
    ConfigFolder folder;
    const std::string path = (folder / "out.txt").string();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    RunSpec spec;
    spec.program = "/bin/sh";
    spec.args = {"-c", "printf out; printf -- -err >&2"};
    if (c.given_file) spec.stdout_fd = fd;
    spec.stderr_to_stdout = c.joined;
    const RunResult result = RunProgram(spec);
    ::close(fd);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(folder.Read("out.txt"), c.file);
  }
}

TEST(RunProgram, TimeLimitKillsTheProcess) {
  RunSpec spec;
  spec.program = "/bin/sleep";
  spec.args = {"120"};
  spec.time_limit = std::chrono::milliseconds(200);
  const auto start = std::chrono::steady_clock::now();
  RunResult result = RunProgram(spec);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_TRUE(result.timed_out);
  EXPECT_EQ(result.exit_code, -1);
  EXPECT_GE(elapsed, spec.time_limit);
  EXPECT_LT(elapsed, kFarAboveAnyDeadline);
}

TEST(RunProgram, AChildThatStallsBeforeExecIsStartedAgain) {
  RunSpec spec;
  spec.program = "/bin/sh";
  spec.args = {"-c", "echo started"};
  spec.stall_first_start = true;
  spec.start_stall_limit = std::chrono::seconds(2);
  RunResult result = RunProgram(spec);
  EXPECT_EQ(result.start_error, "");
  EXPECT_EQ(result.out, "started\n") << "the program runs once, in the second child";
  EXPECT_EQ(result.exit_code, 0);
}

TEST(RunProgram, MissingProgramExitsWith127) {
  RunSpec spec;
  spec.program = "/nonexistent/program";
  EXPECT_EQ(RunProgram(spec).exit_code, 127);
}

}  // namespace
}  // namespace wi::tests::support

#include "tests/support/process_runner.h"

#include <gtest/gtest.h>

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

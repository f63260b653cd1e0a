/*
 * Starts the shell and small system tools through RunProgram and compares the RunResult with what
 * the child must have seen or written. A test fills a RunSpec, runs it and reads back streams,
 * exit status, signal or timing; where one spec is run twice, the fields not touched in between
 * carry over. Several scripts make the child itself report how it was set up. The tests share no
 * state.
 */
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
  // After the command text the shell takes sh as $0 and "a b" as $1; the space inside it shows
  // that an argument is passed whole. HOME prints as unset because the child gets ONLY=1 and
  // nothing of the test's environment.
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
  // The loop has no end of its own. Were SIGPIPE ignored, printf would fail instead, the loop
  // would end and "never" would reach standard error, so the empty err checked below tells the two
  // apart.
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

TEST(RunProgram, StandardStreamsIntoGivenFilesOrJoined) {
  // Joining follows wherever standard output goes: in the third row that is a file, so out.txt
  // takes both texts and the pipes stay empty.
  const struct {
    bool out_to_file;
    bool err_to_file;
    bool joined;
    std::string out;
    std::string err;
    std::string out_file;
    std::string err_file;
  } cases[] = {
      {false, false, true, "out-err", "", "", ""}, {true, false, false, "", "-err", "out", ""},
      {true, false, true, "", "", "out-err", ""},  {false, true, false, "out", "", "", "-err"},
      {true, true, false, "", "", "out", "-err"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.out_to_file ? "out: file" : "out: pipe") + (c.err_to_file ? ", err: file" : "") +
                 (c.joined ? ", joined" : ""));
    ConfigFolder folder;
    const auto open_file = [&](const std::string& name) {
      return ::open((folder / name).string().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    };
    // Both files are opened in all the cases, so one that is not handed to the child is checked to
    // stay empty.
    const int out_fd = open_file("out.txt");
    const int err_fd = open_file("err.txt");
    ASSERT_GE(out_fd, 0);
    ASSERT_GE(err_fd, 0);
    RunSpec spec;
    spec.program = "/bin/sh";
    spec.args = {"-c", "printf out; printf -- -err >&2"};
    if (c.out_to_file) spec.stdout_fd = out_fd;
    if (c.err_to_file) spec.stderr_fd = err_fd;
    spec.stderr_to_stdout = c.joined;
    const RunResult result = RunProgram(spec);
    ::close(out_fd);
    ::close(err_fd);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(folder.Read("out.txt"), c.out_file);
    EXPECT_EQ(folder.Read("err.txt"), c.err_file);
  }
}

// The stream's writing end is non-blocking in the child (its flags as the
// system shows them), and it fills: a writer that does not wait for room
// fails before all of its bytes are taken.
TEST(RunProgram, NonBlockingStreamsOfSmallCapacityReadSlowly) {
  for (const bool on_stdout : {true, false}) {
    SCOPED_TRACE(on_stdout ? "standard output" : "standard error");
    const std::string fd = on_stdout ? "1" : "2";
    RunSpec spec;
    spec.program = "/bin/sh";
    // $$ is the shell's own process id, so sed reads the flags of the shell's descriptor, and its
    // output goes to the stream under test.
    spec.args = {"-c", "sed -n 's/^flags:[[:space:]]*//p' /proc/$$/fdinfo/" + fd + " >&" + fd};
    spec.stdout_nonblocking = on_stdout;
    spec.stderr_nonblocking = !on_stdout;
    const RunResult flags = RunProgram(spec);
    ASSERT_EQ(flags.exit_code, 0) << flags.err;
    const std::string shown = on_stdout ? flags.out : flags.err;
    ASSERT_FALSE(shown.empty());
    // The flags are shown in octal: on x86-64 Linux a write-only non-blocking pipe gives 04001,
    // and 04001 & 04000 is not zero.
    EXPECT_NE(std::stoul(shown, nullptr, 8) & O_NONBLOCK, 0u) << shown;

    // A million bytes are far more than the one-page pipe holds, so head meets a full pipe and
    // gives up with an error.
    spec.args = {"-c", "head -c 1000000 /dev/zero >&" + fd};
    spec.output_kept = 0;
    const RunResult lossy = RunProgram(spec);
    EXPECT_NE(lossy.exit_code, 0);
    // RunResult counts bytes for standard output only, so for standard error the exit status is
    // the whole check.
    if (on_stdout) {
      EXPECT_LT(lossy.out_size, 1000000u);
    }
  }
}

// A closed descriptor as `>&-` and `2>&-` leave it: the shell sees it closed
// and reports on the other stream.
TEST(RunProgram, StandardOutputOrErrorClosed) {
  // No row closes both, as the script needs one open stream to report on.
  const struct {
    bool stdout_closed;
    bool stderr_closed;
    std::string out;
    std::string err;
  } cases[] = {
      {false, false, "1 open, 2 open\n", ""},
      {true, false, "", "1 closed, 2 open\n"},
      {false, true, "1 open, 2 closed\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out + c.err);
    RunSpec spec;
    spec.program = "/bin/sh";
    // No command substitution: its pipe would take a closed descriptor's number.
    spec.args = {"-c",
                 "one=closed; two=closed; [ -e /proc/$$/fd/1 ] && one=open; [ -e /proc/$$/fd/2 ] && two=open; "
                 "if [ $one = open ]; then echo \"1 $one, 2 $two\"; else echo \"1 $one, 2 $two\" >&2; fi"};
    spec.stdout_descriptor_closed = c.stdout_closed;
    spec.stderr_descriptor_closed = c.stderr_closed;
    const RunResult result = RunProgram(spec);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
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
  // The lower bound shows that sleep was not ended before its 200 ms were up.
  EXPECT_GE(elapsed, spec.time_limit);
  EXPECT_LT(elapsed, kFarAboveAnyDeadline);
}

TEST(RunProgram, AChildThatStallsBeforeExecIsStartedAgain) {
  RunSpec spec;
  spec.program = "/bin/sh";
  spec.args = {"-c", "echo started"};
  spec.stall_first_start = true;
  // Shorter than the default of ten seconds, since the test must sit through one whole stall
  // before the second child starts.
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

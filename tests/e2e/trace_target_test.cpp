// Where a trace goes when RUZIRUZIDARE_TRACE names a pipe, a FIFO or the file
// behind standard output or standard error, end to end. A FIFO is made to hold
// one page (the least the system allows) and the instance read's reply is
// about 70 KB, so the trace passes what the FIFO holds many times over: a
// program that holds a read end of its own trace, or that waits for a reader
// that is not there, hangs at that point, which the runs' time limit turns
// into a failure, and one that does not wait for a slow reader loses bytes. A
// reader that goes away ends the trace, never the command, and the command
// ends as it does without a trace.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/testing/slow_reading.h"
#include "tests/e2e/plugin_harness.h"
#include "tests/e2e/trace_times.h"

namespace wi::tests::e2e {
namespace {

using support::RunResult;
using support::RunSpec;

const std::string kInstancePath = "/wcloud/v1/cloud-instances/ci-1/wvm-instances/vm-1";

// The instance with a 70 000-character note the command does not show.
std::string LargeInstanceReply() {
  return R"({"wvmInstanceID":"vm-1","serverName":"web","status":"ACTIVE","note":")" + std::string(70000, 'n') + R"("})";
}

// A thread reading a FIFO, opened for reading before the program starts, as
// a reader in a shell pipeline is. The FIFO is made as small as the system
// allows while it is open.
class FifoReader {
 public:
  struct Options {
    // The reader goes away after this many bytes.
    std::optional<std::size_t> limit;
    // The reader takes a little at a time, with a pause after each read, so
    // that a writer that does not wait for room loses bytes.
    bool slow = false;
  };

  FifoReader(const std::string& path, Options options)
      : options_(options), fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (fd_ >= 0) capacity_ = platform::os::testing::MakePipeSmall(fd_);
    if (capacity_ > 0) thread_ = std::thread([this] { Read(); });
  }
  ~FifoReader() { (void)Finish(); }

  bool IsOpen() const { return fd_ >= 0 && capacity_ > 0; }

  // Called once the program has ended: reads what it left, then gives
  // everything read.
  std::string Finish() {
    ended_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0 && !closed_) ::close(fd_);
    closed_ = true;
    return bytes_;
  }

 private:
  void Read() {
    char buffer[16384];
    while (!options_.limit || bytes_.size() < *options_.limit) {
      pollfd ready{fd_, POLLIN, 0};
      (void)::poll(&ready, 1, 100);
      std::size_t wanted = sizeof buffer;
      if (options_.limit) wanted = std::min(wanted, *options_.limit - bytes_.size());
      const bool ended = ended_;
      const ssize_t n =
          options_.slow ? platform::os::testing::SlowRead(fd_, buffer, wanted) : ::read(fd_, buffer, wanted);
      if (n > 0) {
        bytes_.append(buffer, static_cast<std::size_t>(n));
      } else if (ended) {
        break;  // empty, and the program is gone
      } else if (n == 0) {
        ::usleep(10000);  // no writer yet or any more: poll does not wait then
      }
    }
    // The reader goes away; a limited one closes its end now.
    if (options_.limit) {
      ::close(fd_);
      closed_ = true;
    }
  }

  const Options options_;
  const int fd_;
  int capacity_ = -1;
  // Set by the reading thread, read after it has ended.
  bool closed_ = false;
  std::string bytes_;
  std::atomic<bool> ended_{false};
  std::thread thread_;
};

class TraceTargetTest : public testing::Test {
 protected:
  void SetUp() override {
    harness_.RouteTenant();
    harness_.Service().Route("GET", kInstancePath, support::Reply::Json(200, body_));
    plain_ = support::RunProgram(Spec(""));
    ASSERT_EQ(plain_.exit_code, 0) << plain_.err;
    ASSERT_EQ(plain_.err, "");
    ASSERT_EQ(plain_.out.rfind("Getting instance vm-1" + kProgress, 0), 0u) << plain_.out;
  }

  // `instance vm-1` with the trace to target (none when empty), ended as
  // hung after a minute.
  RunSpec Spec(const std::string& target) const {
    RunSpec spec = harness_.Spec({"instance", "vm-1"});
    if (!target.empty()) spec.env.push_back("RUZIRUZIDARE_TRACE=" + target);
    spec.time_limit = std::chrono::seconds(60);
    return spec;
  }

  // Runs the spec into result; the method and target of each request of that run.
  std::vector<std::string> RunRecorded(const RunSpec& spec, RunResult& result) {
    const std::size_t before = harness_.Service().Requests().size();
    result = support::RunProgram(spec);
    const std::vector<support::RecordedRequest> requests = harness_.Service().Requests();
    std::vector<std::string> wire;
    for (std::size_t i = before; i < requests.size(); ++i) {
      wire.push_back(requests[i].method + " " + requests[i].target);
    }
    return wire;
  }

  // A path in the test's folder.
  std::string PathOf(const std::string& name) { return (harness_.Folder() / name).string(); }

  std::string Fifo(const std::string& name) {
    const std::string path = PathOf(name);
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
  }

  // Every part of a whole trace of the command: both requests and the
  // instance reply's body.
  void ExpectWholeTrace(const std::string& trace) {
    EXPECT_NE(trace.find("REQUEST: [time]\n" + kTenantRead + " HTTP/1.1\r\n"), std::string::npos)
        << trace.substr(0, 600);
    EXPECT_NE(trace.find("REQUEST: [time]\nGET " + kInstancePath + " HTTP/1.1\r\n"), std::string::npos)
        << trace.substr(0, 600);
    EXPECT_NE(trace.find("\r\n\r\n" + body_ + "\n"), std::string::npos) << trace.size();
  }

  PluginHarness harness_;
  const std::string body_ = LargeInstanceReply();
  // The command without a trace, its output into a pipe.
  RunResult plain_;
};

// A reader of the trace's pipe that quits: the trace stops, the command goes
// on and ends as it does without a trace into the same kind of pipe (status 0:
// the command's own output ignores a failed write). The pipe is a FIFO whose
// reader quits after 100 bytes, or standard output named as /dev/stdout, or
// both standard streams (2>&1) named as /dev/stderr, whose reader quits after
// 100 bytes or before the program starts.
TEST_F(TraceTargetTest, AReaderThatQuitsEndsTheTraceNotTheCommand) {
  const std::string fifo = Fifo("trace.fifo");
  enum class Quitting { kFifoReader, kStdoutReader, kStdoutReaderBeforeTheStart };
  const struct {
    const char* what;
    std::string target;
    Quitting quitting;
    bool joined;
  } cases[] = {
      {"FIFO", fifo, Quitting::kFifoReader, false},
      {"/dev/stdout", "/dev/stdout", Quitting::kStdoutReader, false},
      {"/dev/stderr, 2>&1", "/dev/stderr", Quitting::kStdoutReader, true},
      {"/dev/stdout, no reader", "/dev/stdout", Quitting::kStdoutReaderBeforeTheStart, false},
      {"/dev/stderr, 2>&1, no reader", "/dev/stderr", Quitting::kStdoutReaderBeforeTheStart, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunSpec traced = Spec(c.target);
    RunSpec untraced = Spec("");
    for (RunSpec* spec : {&traced, &untraced}) {
      if (c.quitting == Quitting::kStdoutReader) spec->stdout_read_limit = 100;
      spec->stdout_closed = c.quitting == Quitting::kStdoutReaderBeforeTheStart;
      spec->stderr_to_stdout = c.joined;
    }
    std::optional<FifoReader> reader;
    if (c.quitting == Quitting::kFifoReader) reader.emplace(fifo, FifoReader::Options{.limit = 100});
    RunResult r;
    const std::vector<std::string> wire = RunRecorded(traced, r);
    const std::string trace = reader ? reader->Finish() : "";
    RunResult without;
    const std::vector<std::string> wire_without = RunRecorded(untraced, without);

    EXPECT_FALSE(r.timed_out) << "the trace stalled the command";
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(without.exit_code, 0) << without.err;
    // The command went on after the trace stopped: it made every request a
    // run without a trace makes.
    EXPECT_EQ(wire, (std::vector<std::string>{kTenantRead, "GET " + kInstancePath}));
    EXPECT_EQ(wire, wire_without);
    if (!c.joined) {
      EXPECT_EQ(r.err, without.err);  // after 2>&1 standard error's text is in out
    }
    switch (c.quitting) {
      case Quitting::kFifoReader:
        EXPECT_EQ(r.out, plain_.out);
        EXPECT_EQ(trace.rfind("\nREQUEST: [", 0), 0u) << trace;
        EXPECT_EQ(trace.size(), 100u);
        break;
      case Quitting::kStdoutReader:
        // Command output and trace share the stream, in the order written.
        EXPECT_EQ(r.out.rfind("Getting instance vm-1" + kProgress + "\nREQUEST: [", 0), 0u) << r.out;
        EXPECT_EQ(r.out.size(), 100u);
        break;
      case Quitting::kStdoutReaderBeforeTheStart:
        // Nothing reaches a reader; the status and the requests above are
        // what shows.
        break;
    }
  }
}

// A FIFO that nobody reads cannot be opened without waiting: the trace goes
// to standard error after the message that says so, and the command's output
// and status are those of a run without a trace.
TEST_F(TraceTargetTest, AFifoWithoutAReaderIsATraceFileThatCannotBeOpened) {
  const std::string fifo = Fifo("unread.fifo");
  const RunResult r = support::RunProgram(Spec(fifo));
  EXPECT_FALSE(r.timed_out) << "the trace waited for a reader";
  EXPECT_EQ(r.exit_code, 0) << r.err.substr(0, 300);
  EXPECT_EQ(r.out, plain_.out);
  const std::string message =
      "An error occurred when creating log file '" + fifo + "':\nopen " + fifo + ": No such device or address\n\n";
  ASSERT_EQ(r.err.substr(0, message.size()), message);
  const std::string trace = WithoutTimes(r.err.substr(message.size()));
  EXPECT_EQ(trace.rfind("\nREQUEST: [time]\n", 0), 0u) << trace.substr(0, 300);
  ExpectWholeTrace(trace);
}

// A FIFO whose reader is slower than the program gets the whole trace, as a
// regular file does.
TEST_F(TraceTargetTest, AFifoThatIsReadGetsTheWholeTrace) {
  const std::string file = PathOf("trace.log");
  const RunResult into_file = support::RunProgram(Spec(file));
  ASSERT_EQ(into_file.exit_code, 0) << into_file.err;
  const std::string file_trace = WithoutTimes(harness_.Folder().Read("trace.log").value_or(""));
  ExpectWholeTrace(file_trace);

  const std::string fifo = Fifo("read.fifo");
  FifoReader reader(fifo, {.limit = std::nullopt, .slow = true});
  ASSERT_TRUE(reader.IsOpen());
  const RunResult r = support::RunProgram(Spec(fifo));
  const std::string trace = WithoutTimes(reader.Finish());
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, plain_.out);
  EXPECT_EQ(trace.size(), file_trace.size());
  EXPECT_EQ(trace, file_trace);
}

// Standard output into a regular file opened as a shell's `>` opens it (from
// its start, not appending), and the trace named as that file: the file holds
// the whole trace and the whole command output, in the order written, as a
// pipe gets them.
TEST_F(TraceTargetTest, TheFileBehindAStandardStreamHoldsTheTraceAndTheCommandOutput) {
  RunSpec piped = Spec("/dev/stdout");
  const RunResult reference = support::RunProgram(piped);
  ASSERT_EQ(reference.exit_code, 0) << reference.err;
  const std::string expected = WithoutTimes(reference.out);
  ExpectWholeTrace(expected);

  const std::string out_file = PathOf("out.txt");
  const struct {
    const char* what;
    std::string target;
    bool joined;
  } cases[] = {
      {"/dev/stdout", "/dev/stdout", false},
      {"the file's own path", out_file, false},
      {"/dev/stderr, 2>&1", "/dev/stderr", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int fd = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    RunSpec spec = Spec(c.target);
    spec.stdout_fd = fd;
    spec.stderr_to_stdout = c.joined;
    const RunResult r = support::RunProgram(spec);
    ::close(fd);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string written = WithoutTimes(harness_.Folder().Read("out.txt").value_or(""));
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_EQ(written, expected);
  }
}

}  // namespace
}  // namespace wi::tests::e2e

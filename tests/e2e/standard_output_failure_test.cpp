// A result that could not be written is no success, end to end. A write to
// standard output that fails (a full disk, a closed descriptor) ends a run that
// would have succeeded with status 1 and says so on standard error; a command
// that failed anyway keeps its status and texts. A reader that went away
// (EPIPE) stays quiet, and a failed write to standard error alone changes
// nothing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/e2e/plugin_harness.h"

namespace wi::tests::e2e {
namespace {

using support::Reply;
using support::RunResult;
using support::RunSpec;

const std::string kVolumesPath = "/wcloud/v1/cloud-instances/ci-1/volumes";
const std::string kFull = "FAILED\nCould not write to standard output: No space left on device\n\n";
const std::string kClosed = "FAILED\nCould not write to standard output: Bad file descriptor\n\n";

struct Case {
  const char* what;
  std::vector<std::string> args;
  // The status of the run into an ordinary pipe.
  int status;
};

// Every kind of output: tables, JSON, a detail, the metadata answer, help, and
// commands that fail anyway (the service's error, a rejected command line).
const Case kCases[] = {
    {"volume table", {"volumes"}, 0},
    {"volume list as JSON", {"volumes", "--json"}, 0},
    {"one volume as JSON", {"volume", "vol-1", "--json"}, 0},
    {"metadata answer", {"SendMetadata"}, 0},
    {"help", {"--help"}, 0},
    {"service error", {"volume", "vol-9"}, 1},
    {"incorrect usage", {"volumes", "--no-such-flag"}, 1},
};

class StandardOutputFailureTest : public testing::Test {
 protected:
  void SetUp() override {
    harness_.RouteTenant();
    harness_.Service().Route("GET", kVolumesPath,
                             Reply::Json(200, R"({"volumes":[{"volumeID":"vol-1","name":"data","href":"h1"}]})"));
    harness_.Service().Route(
        "GET", kVolumesPath + "/vol-1",
        Reply::Json(200, R"({"volumeID":"vol-1","name":"data","size":10.5,"diskType":"ssd","state":"available"})"));
    harness_.Service().Route("GET", kVolumesPath + "/vol-9",
                             Reply::Json(404, R"({"description":"no such volume","error":"not found"})"));
  }

  // The run into ordinary pipes, which later runs are compared with.
  RunResult Reference(const Case& c) const {
    const RunResult r = harness_.Run(c.args);
    EXPECT_EQ(r.exit_code, c.status) << r.err.substr(0, 300);
    EXPECT_NE(r.out, "") << "the case writes nothing to standard output";
    return r;
  }

  PluginHarness harness_;
};

// The descriptor of a file opened for writing as a shell's `>` opens it;
// closed when the test ends.
class WrittenFile {
 public:
  explicit WrittenFile(const char* path) : fd_(::open(path, O_WRONLY | O_CLOEXEC)) {}
  ~WrittenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  WrittenFile(const WrittenFile&) = delete;
  WrittenFile& operator=(const WrittenFile&) = delete;
  int Descriptor() const { return fd_; }

 private:
  int fd_;
};

// A full disk and a closed descriptor alike: status 1, and standard error
// says why after what it holds anyway, unless the command failed anyway.
TEST_F(StandardOutputFailureTest, AnUnwritableStandardOutputFailsWhatWouldHaveSucceeded) {
  const WrittenFile full("/dev/full");
  ASSERT_GE(full.Descriptor(), 0);
  const struct {
    const char* what;
    int stdout_fd;  // -1: closed
    const std::string& said;
  } outputs[] = {{"> /dev/full", full.Descriptor(), kFull}, {">&-", -1, kClosed}};
  for (const auto& output : outputs) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(output.what) + ": " + c.what);
      const RunResult reference = Reference(c);
      RunSpec spec = harness_.Spec(c.args);
      if (output.stdout_fd >= 0) {
        spec.stdout_fd = output.stdout_fd;
      } else {
        spec.stdout_descriptor_closed = true;
      }
      const RunResult r = support::RunProgram(spec);
      EXPECT_EQ(r.signal, 0);
      EXPECT_EQ(r.exit_code, 1);
      EXPECT_EQ(r.err, c.status == 0 ? reference.err + output.said : reference.err);
    }
  }
}

// The reader is gone before the first write: every write fails with EPIPE,
// and the run ends as the reference run does.
TEST_F(StandardOutputFailureTest, AReaderThatWentAwayStaysQuiet) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const RunResult reference = Reference(c);
    RunSpec spec = harness_.Spec(c.args);
    spec.stdout_closed = true;
    const RunResult r = support::RunProgram(spec);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exit_code, reference.exit_code);
    EXPECT_EQ(r.err, reference.err);
  }
}

// Standard error on a full disk, with a trace there so that its writes fail
// too: standard output and the status are those of the reference run.
TEST_F(StandardOutputFailureTest, AFailedWriteToStandardErrorAloneChangesNothing) {
  const WrittenFile full("/dev/full");
  ASSERT_GE(full.Descriptor(), 0);
  harness_.Env()["RUZIRUZIDARE_TRACE"] = "true";
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const RunResult reference = Reference(c);
    RunSpec spec = harness_.Spec(c.args);
    spec.stderr_fd = full.Descriptor();
    const RunResult r = support::RunProgram(spec);
    EXPECT_EQ(r.exit_code, reference.exit_code);
    EXPECT_EQ(r.out, reference.out);
  }
}

}  // namespace
}  // namespace wi::tests::e2e

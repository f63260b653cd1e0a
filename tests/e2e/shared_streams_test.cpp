// The standard streams the program shares with the process that started it,
// end to end. A pipe the parent left non-blocking (as an event loop leaves the
// pipe it reads; the flag is on the open file description both hold) gets
// every byte, however slowly it is read: a write that would block waits for
// room. A standard descriptor closed at start (`>&-`, `2>&-`) is taken by no
// file of the program: the trace file holds the trace alone, also where
// /dev/null is missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/plugin_harness.h"
#include "tests/e2e/trace_times.h"

namespace wi::tests::e2e {
namespace {

using support::Reply;
using support::RunResult;
using support::RunSpec;

const std::string kVolumesPath = "/wcloud/v1/cloud-instances/ci-1/volumes";
constexpr int kVolumeCount = 60;

std::string Volume(int i) {
  const std::string n = std::to_string(i);
  return R"({"volumeID":"vol-)" + n + R"(","name":"volume )" + n +
         R"(","size":10.5,"diskType":"ssd","state":"available","shareable":true,)"
         R"("creationDate":"2026-01-02T03:04:05.123456Z","lastUpdateDate":"2026-01-03T00:00:00+01:00"})";
}

// Where two outputs first differ: a mismatch names its place instead of
// showing two whole outputs.
std::size_t FirstDifference(const std::string& a, const std::string& b) {
  const auto [at, _] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<std::size_t>(at - a.begin());
}

// The two outputs are the same, byte for byte.
void ExpectSameOutput(const std::string& actual, const std::string& expected) {
  EXPECT_EQ(actual.size(), expected.size());
  EXPECT_TRUE(actual == expected) << "first difference at byte " << FirstDifference(actual, expected);
}

class SharedStreamTest : public testing::Test {
 protected:
  void SetUp() override {
    harness_.RouteTenant();
    std::string list = R"({"volumes":[)";
    for (int i = 0; i < kVolumeCount; ++i) {
      const std::string id = "vol-" + std::to_string(i);
      list += std::string(i > 0 ? "," : "") + R"({"volumeID":")" + id + R"(","href":"h"})";
      harness_.Service().Route("GET", kVolumesPath + "/" + id, Reply::Json(200, Volume(i)));
    }
    list_ = list + "]}";
    harness_.Service().Route("GET", kVolumesPath, Reply::Json(200, list_));
  }

  RunSpec Spec(const std::vector<std::string>& args, const std::vector<std::string>& env) const {
    RunSpec spec = harness_.Spec(args);
    spec.env.insert(spec.env.end(), env.begin(), env.end());
    spec.time_limit = std::chrono::minutes(2);
    return spec;
  }

  PluginHarness harness_;
  std::string list_;
};

// Each case writes more than the pipe holds into the stream that is
// non-blocking; the run gets what a run into an ordinary pipe gets.
TEST_F(SharedStreamTest, ASlowReaderOfANonBlockingPipeGetsEveryByte) {
  const struct {
    const char* what;
    std::vector<std::string> args;
    std::vector<std::string> env;
    bool on_stdout;
  } cases[] = {
      {"metadata answer", {"SendMetadata"}, {}, true},
      {"volume list as JSON", {"volumes", "--json"}, {}, true},
      {"volume table", {"volumes"}, {}, true},
      {"trace on standard error", {"volumes"}, {"RUZIRUZIDARE_TRACE=true"}, false},
      {"debug dumps on standard error", {"volumes"}, {"SWAGGER_DEBUG=1"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunSpec spec = Spec(c.args, c.env);
    const RunResult reference = support::RunProgram(spec);
    ASSERT_EQ(reference.exit_code, 0) << reference.err.substr(0, 300);
    const std::string& written = c.on_stdout ? reference.out : reference.err;
    ASSERT_GT(written.size(), std::size_t{support::kSmallPipeCapacity}) << "the case does not fill the pipe";

    spec.stdout_nonblocking = c.on_stdout;
    spec.stderr_nonblocking = !c.on_stdout;
    const RunResult r = support::RunProgram(spec);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err.substr(0, 300);
    ExpectSameOutput(r.out, reference.out);
    ExpectSameOutput(WithoutTimes(r.err), WithoutTimes(reference.err));
  }
}

// With descriptor 1 or 2 closed, the trace file (opened first thing after
// start-up) is not standard output or error: it holds the trace a run with
// both streams open writes into it, and the open stream gets what it gets
// then, whether the command succeeds or fails (a success whose output could
// not be written ends with status 1).
TEST_F(SharedStreamTest, AClosedStandardStreamIsTakenByNoFileOfTheProgram) {
  const struct {
    const char* what;
    bool stdout_closed;
    bool fails;
  } cases[] = {
      {">&-", true, false},
      {">&-, failing", true, true},
      {"2>&-", false, false},
      {"2>&-, failing", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    harness_.Service().Route(
        "GET", kVolumesPath,
        c.fails ? Reply::Json(500, R"({"description":"broken","error":"internal"})") : Reply::Json(200, list_));
    const std::string reference_file = "reference.log";
    const std::string trace_file = "trace.log";
    const auto path = [&](const std::string& name) { return (harness_.Folder() / name).string(); };
    const RunResult reference = support::RunProgram(Spec({"volumes"}, {"RUZIRUZIDARE_TRACE=" + path(reference_file)}));
    EXPECT_EQ(reference.exit_code, c.fails ? 1 : 0) << reference.out.substr(0, 300);
    const std::string expected = WithoutTimes(harness_.Folder().Read(reference_file).value_or(""));
    ASSERT_NE(expected.find("REQUEST: [time]\nGET " + kVolumesPath + " HTTP/1.1\r\n"), std::string::npos)
        << expected.substr(0, 300);
    ASSERT_NE(c.fails ? reference.out + reference.err : reference.out, "");

    RunSpec spec = Spec({"volumes"}, {"RUZIRUZIDARE_TRACE=" + path(trace_file)});
    spec.stdout_descriptor_closed = c.stdout_closed;
    spec.stderr_descriptor_closed = !c.stdout_closed;
    const RunResult r = support::RunProgram(spec);
    // A closed standard output fails a run that would have succeeded.
    const bool unwritten = c.stdout_closed && !c.fails;
    EXPECT_EQ(r.exit_code, unwritten ? 1 : reference.exit_code) << r.out.substr(0, 300);
    const std::string trace = WithoutTimes(harness_.Folder().Read(trace_file).value_or(""));
    ExpectSameOutput(trace, expected);
    if (c.stdout_closed) {
      EXPECT_EQ(r.err, unwritten ? reference.err + "FAILED\nCould not write to standard output: Bad file descriptor\n\n"
                                 : reference.err);
    } else {
      EXPECT_EQ(r.out, reference.out);
    }
    std::filesystem::remove(path(reference_file));
    std::filesystem::remove(path(trace_file));
  }
}

// The same in a bare container or chroot, whose /dev is empty (a mount
// namespace of the run's own with a tmpfs on /dev): the number is held all the
// same, so what the closed stream would have shown never reaches the trace
// file, which holds what a run with both streams open writes into it.
TEST_F(SharedStreamTest, AClosedStandardStreamIsTakenByNoFileOfTheProgramWithoutDevNull) {
  if (const std::string reason = support::EmptyDevUnavailable(); !reason.empty()) GTEST_SKIP() << reason;
  harness_.Service().Route("GET", kVolumesPath + "/v-bad",
                           Reply::Json(404, R"({"description":"no such volume","error":"not found"})"));
  const struct {
    const char* what;
    std::vector<std::string> args;
    bool stdout_closed;
    // What the closed stream shows in a run with it open.
    const char* on_the_closed_stream;
  } cases[] = {
      {"volumes >&-", {"volumes"}, true, "Listing volumes under account "},
      {"volume v-bad 2>&-", {"volume", "v-bad"}, false, "Failed to show volume."},
      {"volume v-bad >&-", {"volume", "v-bad"}, true, "FAILED\n"},
  };
  const auto path = [&](const std::string& name) { return (harness_.Folder() / name).string(); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult reference = support::RunProgram(Spec(c.args, {"RUZIRUZIDARE_TRACE=" + path("reference.log")}));
    const std::string expected = WithoutTimes(harness_.Folder().Read("reference.log").value_or(""));
    ASSERT_NE(expected.find("REQUEST: [time]\nGET "), std::string::npos) << expected.substr(0, 300);
    ASSERT_NE((c.stdout_closed ? reference.out : reference.err).find(c.on_the_closed_stream), std::string::npos)
        << reference.out << reference.err;

    RunSpec spec = Spec(c.args, {"RUZIRUZIDARE_TRACE=" + path("trace.log")});
    spec.empty_dev = true;
    spec.stdout_descriptor_closed = c.stdout_closed;
    spec.stderr_descriptor_closed = !c.stdout_closed;
    const RunResult r = support::RunProgram(spec);
    EXPECT_EQ(r.start_error, "");
    const std::string trace = WithoutTimes(harness_.Folder().Read("trace.log").value_or(""));
    EXPECT_EQ(trace.find(c.on_the_closed_stream), std::string::npos) << trace.substr(0, 300);
    ExpectSameOutput(trace, expected);
    // The held descriptor takes no write either: a closed standard output
    // fails a run that would have succeeded, a closed standard error changes
    // nothing.
    const bool unwritten = c.stdout_closed && reference.exit_code == 0;
    EXPECT_EQ(r.exit_code, unwritten ? 1 : reference.exit_code) << r.err;
    if (c.stdout_closed) {
      EXPECT_EQ(r.err, unwritten ? reference.err + "FAILED\nCould not write to standard output: Bad file descriptor\n\n"
                                 : reference.err);
    } else {
      EXPECT_EQ(r.out, reference.out);
    }
    std::filesystem::remove(path("reference.log"));
    std::filesystem::remove(path("trace.log"));
  }
}

}  // namespace
}  // namespace wi::tests::e2e

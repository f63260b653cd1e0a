// A trace aimed at one of the configuration files, end to end: the host
// configuration (config.json) or the Cloud Foundry one (.cf/config.json),
// named as it is, through a link or spelt another way, and before it is made. Such a target is a
// trace file that cannot be opened: the message that says so and the trace go
// to standard error, the file keeps every byte, and a later run finds the
// configuration as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/e2e/plugin_harness.h"

namespace wi::tests::e2e {
namespace {

using support::RunResult;
using support::RunSpec;

namespace fs = std::filesystem;

const std::string kInstancePath = "/wcloud/v1/cloud-instances/ci-1/wvm-instances/vm-1";

struct Target {
  const char* name;
  // The configuration file, relative to the configuration folder.
  const char* file;
};

class TraceConfigurationTargetTest : public testing::TestWithParam<Target> {
 protected:
  void SetUp() override {
    harness_.RouteTenant();
    harness_.Service().Route("GET", kInstancePath,
                             support::Reply::Json(200, R"({"wvmInstanceID":"vm-1","serverName":"web"})"));
    // The Cloud Foundry file is read when it is there; a run makes only the
    // host's. The runs after the first leave them as they are.
    if (!fs::exists(File())) harness_.Folder().Write(std::string("config/") + GetParam().file, "{}\n");
    plain_ = support::RunProgram(Spec(""));
    ASSERT_EQ(plain_.exit_code, 0) << plain_.err;
    ASSERT_EQ(plain_.err, "");
    ASSERT_TRUE(fs::is_regular_file(File())) << File();
    saved_ = Bytes();
    ASSERT_FALSE(saved_.empty());
    const RunResult again = support::RunProgram(Spec(""));
    ASSERT_EQ(again.exit_code, 0) << again.err;
    ASSERT_EQ(Bytes(), saved_) << "a run without a trace changed the file";
  }

  RunSpec Spec(const std::string& target) const {
    RunSpec spec = harness_.Spec({"instance", "vm-1"});
    if (!target.empty()) spec.env.push_back("RUZIRUZIDARE_TRACE=" + target);
    spec.time_limit = std::chrono::seconds(60);
    return spec;
  }

  fs::path File() { return harness_.Folder() / "config" / GetParam().file; }
  std::string Bytes() { return harness_.Folder().Read(std::string("config/") + GetParam().file).value_or(""); }

  PluginHarness harness_;
  RunResult plain_;
  std::string saved_;
};

TEST_P(TraceConfigurationTargetTest, IsATraceFileThatCannotBeOpenedAndKeepsEveryByte) {
  const fs::path link = harness_.Folder() / "trace-link.log";
  fs::create_symlink(File(), link);
  const fs::path config = harness_.Folder() / "config";
  const std::string respelt = (config / ".." / "config" / "." / GetParam().file).string();
  for (const std::string& target : {File().string(), link.string(), respelt}) {
    SCOPED_TRACE(target);
    const RunResult r = support::RunProgram(Spec(target));
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err.substr(0, 300);
    EXPECT_EQ(r.out, plain_.out);
    const std::string message =
        "An error occurred when creating log file '" + target + "':\nopen " + target + ": Is a configuration file\n\n";
    ASSERT_EQ(r.err.substr(0, message.size()), message) << r.err.substr(0, 300);
    // The whole trace follows on standard error.
    const std::string trace = r.err.substr(message.size());
    EXPECT_TRUE(std::regex_search(trace, std::regex(R"(^\nREQUEST: \[[^\]]+\]\n)"))) << trace.substr(0, 300);
    EXPECT_NE(trace.find("GET " + kInstancePath + " HTTP/1.1\r\n"), std::string::npos) << trace.substr(0, 600);
    EXPECT_NE(trace.find(R"({"wvmInstanceID":"vm-1","serverName":"web"})"), std::string::npos);
    EXPECT_EQ(Bytes(), saved_) << "the trace went into the configuration file";

    // The configuration is still there for the next run.
    const RunResult later = support::RunProgram(Spec(""));
    EXPECT_EQ(later.exit_code, 0) << later.err;
    EXPECT_EQ(later.out, plain_.out);
    EXPECT_EQ(later.err, "");
  }
}

// A configuration file that is not there yet is not made by the trace: the
// target is a trace file that cannot be opened all the same, and the file is
// left as a run without a trace leaves it (the host's made, the Cloud
// Foundry one still missing).
TEST_P(TraceConfigurationTargetTest, AConfigurationFileNotMadeYetIsNotMadeByTheTrace) {
  fs::remove(File());
  const RunResult fresh = support::RunProgram(Spec(""));
  const bool made = fs::exists(File());
  const std::string made_bytes = made ? Bytes() : "";
  EXPECT_EQ(made, std::string(GetParam().name) == "Host");
  fs::remove(File());
  const std::string target = File().string();
  const RunResult r = support::RunProgram(Spec(target));
  EXPECT_EQ(r.exit_code, fresh.exit_code) << r.err.substr(0, 300);
  EXPECT_EQ(r.out, fresh.out);
  const std::string message =
      "An error occurred when creating log file '" + target + "':\nopen " + target + ": Is a configuration file\n\n";
  EXPECT_EQ(r.err.substr(0, message.size()), message) << r.err.substr(0, 300);
  EXPECT_EQ(fs::exists(File()), made);
  EXPECT_EQ(made ? Bytes() : "", made_bytes);
  const RunResult later = support::RunProgram(Spec(""));
  EXPECT_EQ(later.exit_code, fresh.exit_code) << later.err;
  EXPECT_EQ(later.err, fresh.err);
}

// A file beside the configuration files, or one that only shares a name with
// them elsewhere, is a trace file as any other.
TEST_P(TraceConfigurationTargetTest, AFileThatOnlySharesTheNameHoldsTheTrace) {
  const fs::path elsewhere = harness_.Folder() / "elsewhere" / GetParam().file;
  harness_.Folder().MakeFolder((elsewhere.parent_path().lexically_relative(harness_.Folder().Path())).string());
  const RunResult r = support::RunProgram(Spec(elsewhere.string()));
  EXPECT_EQ(r.exit_code, 0) << r.err.substr(0, 300);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, plain_.out);
  const std::string trace =
      harness_.Folder().Read((elsewhere.lexically_relative(harness_.Folder().Path())).string()).value_or("");
  EXPECT_NE(trace.find("GET " + kInstancePath + " HTTP/1.1\r\n"), std::string::npos) << trace.substr(0, 300);
  EXPECT_EQ(Bytes(), saved_);
}

INSTANTIATE_TEST_SUITE_P(EachFile, TraceConfigurationTargetTest,
                         testing::Values(Target{"Host", "config.json"}, Target{"CloudFoundry", ".cf/config.json"}),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wi::tests::e2e

// A trace aimed at one of the configuration files, end to end: the host
// configuration (config.json), the Cloud Foundry one (.cf/config.json) or the
// plug-in's own (plugins/wendric-iaas/config.json), named as it is, through a
// link or spelt another way, and before it is made, also where only the open
// reaches it. Such a target is a trace file that cannot be opened: the message
// that says so and the trace go to standard error, the file keeps every byte
// or is not made, and a later run finds the configuration as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <tuple>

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
                         testing::Values(Target{"Host", "config.json"}, Target{"CloudFoundry", ".cf/config.json"},
                                         Target{"Plugin", "plugins/wendric-iaas/config.json"}),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

// A host configuration without a login: a command then reads the Cloud
// Foundry file too, and stops at "Not logged in.".
const std::string kLoggedOutHostConfig = R"({"Region": "us-south"})";

// A path that reaches the Cloud Foundry file only when it is opened, with the
// file not made yet: the links dangle until then, and the kernel takes ".."
// after the link it follows, where the path's text says another folder.
struct Reach {
  const char* name;
  // Makes what the path needs below the test's folder (the configuration
  // folder is config/, its .cf/ there and empty) and gives the path.
  fs::path (*make)(const fs::path& root);
};

const Reach kReaches[] = {
    {"DanglingLink",
     [](const fs::path& root) {
       fs::create_symlink(root / "config/.cf/config.json", root / "trace.log");
       return root / "trace.log";
     }},
    {"ChainOfTwoLinks",
     [](const fs::path& root) {
       fs::create_symlink(root / "config/.cf/config.json", root / "first.log");
       fs::create_symlink(root / "first.log", root / "trace.log");
       return root / "trace.log";
     }},
    {"RelativeLinkBesideTheFolder",
     [](const fs::path& root) {
       fs::create_symlink(".cf/config.json", root / "config/trace.log");
       return root / "config/trace.log";
     }},
    {"LinkThroughALinkToTheConfigurationFolder",
     [](const fs::path& root) {
       fs::create_symlink(root / "config", root / "folder-link");
       fs::create_symlink(root / "folder-link/.cf/config.json", root / "trace.log");
       return root / "trace.log";
     }},
    {"DotDotAfterALinkIntoTheConfigurationFolder",
     [](const fs::path& root) {
       fs::create_directories(root / "config/inner");
       fs::create_symlink(root / "config/inner", root / "S");
       return root / "S" / ".." / ".cf" / "config.json";
     }},
};

class TraceReachingTheCloudFoundryFileTest : public testing::TestWithParam<std::tuple<Reach, bool>> {
 protected:
  void SetUp() override {
    harness_.RouteTenant();
    harness_.Service().Route("GET", kInstancePath,
                             support::Reply::Json(200, R"({"wvmInstanceID":"vm-1","serverName":"web"})"));
    if (!LoggedIn()) harness_.WriteHostConfig(kLoggedOutHostConfig);
    harness_.Folder().MakeFolder("config/.cf");
    plain_ = support::RunProgram(Spec(""));
    ASSERT_FALSE(plain_.timed_out);
    ASSERT_EQ(plain_.exit_code, LoggedIn() ? 0 : 1) << plain_.err;
    // Without a login the command's check of the Cloud Foundry file makes it,
    // as a valid file; with a login nothing makes it.
    made_ = harness_.Folder().Read("config/.cf/config.json");
    ASSERT_EQ(made_.has_value(), !LoggedIn());
    fs::remove(File());
  }

  bool LoggedIn() const { return std::get<1>(GetParam()); }
  fs::path File() { return harness_.Folder() / "config/.cf/config.json"; }

  RunSpec Spec(const std::string& target) const {
    RunSpec spec = harness_.Spec({"instance", "vm-1"});
    if (!target.empty()) spec.env.push_back("RUZIRUZIDARE_TRACE=" + target);
    spec.time_limit = std::chrono::seconds(60);
    return spec;
  }

  PluginHarness harness_;
  RunResult plain_;
  // What a run without a trace leaves in the Cloud Foundry file's place.
  std::optional<std::string> made_;
};

TEST_P(TraceReachingTheCloudFoundryFileTest, IsATraceFileThatCannotBeOpenedAndMakesNoFile) {
  const std::string target = std::get<0>(GetParam()).make(harness_.Folder().Path()).string();
  const RunResult r = support::RunProgram(Spec(target));
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, plain_.exit_code) << r.err.substr(0, 300);
  EXPECT_EQ(r.out, plain_.out);
  const std::string message =
      "An error occurred when creating log file '" + target + "':\nopen " + target + ": Is a configuration file\n\n";
  ASSERT_EQ(r.err.substr(0, message.size()), message) << r.err.substr(0, 300);
  if (LoggedIn()) {
    const std::string trace = r.err.substr(message.size());
    EXPECT_NE(trace.find("GET " + kInstancePath + " HTTP/1.1\r\n"), std::string::npos) << trace.substr(0, 600);
  }
  EXPECT_EQ(harness_.Folder().Read("config/.cf/config.json"), made_) << "the trace made the Cloud Foundry file";
  EXPECT_FALSE(fs::is_symlink(File()));

  // The next run works as the one before the trace did.
  const RunResult later = support::RunProgram(Spec(""));
  EXPECT_EQ(later.exit_code, plain_.exit_code) << later.err;
  EXPECT_EQ(later.out, plain_.out);
  EXPECT_EQ(later.err, plain_.err);
  EXPECT_EQ(harness_.Folder().Read("config/.cf/config.json"), made_);
}

INSTANTIATE_TEST_SUITE_P(EachReach, TraceReachingTheCloudFoundryFileTest,
                         testing::Combine(testing::ValuesIn(kReaches), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Reach, bool>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "LoggedIn" : "NotLoggedIn");
                         });

// Without the .cf folder the open fails on the missing folder, and that is
// the reason shown, for the file's path and for a link to it alike; nothing
// is made (with a login, nothing else makes the folder).
TEST(TraceIntoAMissingCloudFoundryFolderTest, FailsWithTheMissingFolderAsTheReason) {
  PluginHarness harness;
  harness.RouteTenant();
  harness.Service().Route("GET", kInstancePath,
                          support::Reply::Json(200, R"({"wvmInstanceID":"vm-1","serverName":"web"})"));
  const fs::path file = harness.Folder() / "config/.cf/config.json";
  const fs::path link = harness.Folder() / "trace.log";
  fs::create_symlink(file, link);
  RunSpec plain_spec = harness.Spec({"instance", "vm-1"});
  plain_spec.time_limit = std::chrono::seconds(60);
  const RunResult plain = support::RunProgram(plain_spec);
  ASSERT_EQ(plain.exit_code, 0) << plain.err;
  for (const std::string& target : {file.string(), link.string()}) {
    SCOPED_TRACE(target);
    RunSpec spec = plain_spec;
    spec.env.push_back("RUZIRUZIDARE_TRACE=" + target);
    const RunResult r = support::RunProgram(spec);
    EXPECT_EQ(r.exit_code, 0) << r.err.substr(0, 300);
    EXPECT_EQ(r.out, plain.out);
    const std::string message = "An error occurred when creating log file '" + target + "':\nopen " + target +
                                ": No such file or directory\n\n";
    ASSERT_EQ(r.err.substr(0, message.size()), message) << r.err.substr(0, 300);
    EXPECT_NE(r.err.find("GET " + kInstancePath + " HTTP/1.1\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(file.parent_path()));
  }
}

}  // namespace
}  // namespace wi::tests::e2e

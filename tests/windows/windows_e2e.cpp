// The Windows program (its 64-bit twin, under wine64) as the host CLI runs it,
// against the same local HTTPS test service and proxy as the Linux program:
// each scenario runs both programs and wants the same exit status and the same
// bytes on both streams, so everything the Linux tests pin down holds on
// Windows too. A few anchors make sure neither side is simply broken.
//
// Run by scripts/test-windows.sh, which gives the programs and wine through
// WI_BINARY_DIR, WI_WINDOWS_PROGRAM, WI_WINE and WINEPREFIX.

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/plugin_harness.h"

namespace wi::tests::windows {
namespace {

using e2e::PluginHarness;
// Variables to set, or (nothing) to remove, for one run.
using Overrides = std::map<std::string, std::optional<std::string>>;
using support::Reply;
using support::RunResult;

namespace fs = std::filesystem;

std::string Required(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The Windows name of a Linux path: wine maps the root to drive Z:.
std::string WindowsPath(const fs::path& path) {
  std::string text = "Z:" + path.string();
  for (char& c : text) {
    if (c == '/') c = '\\';
  }
  return text;
}

const std::string kBase = "/wcloud/v1/cloud-instances/ci-1/wvm-instances";

class WindowsProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    wine_ = Required("WI_WINE");
    program_ = Required("WI_WINDOWS_PROGRAM");
    prefix_ = Required("WINEPREFIX");
    ASSERT_FALSE(wine_.empty() || program_.empty() || prefix_.empty())
        << "WI_WINE, WI_WINDOWS_PROGRAM and WINEPREFIX must be set (scripts/test-windows.sh sets them)";
    ASSERT_TRUE(fs::exists(program_)) << program_;
    harness_.RouteTenant();
  }

  // The Windows program with the harness's environment, its configuration
  // folder named the Windows way, and what wine itself needs.
  RunResult RunWindows(const std::vector<std::string>& args, const Overrides& extra = {}) {
    support::RunSpec spec;
    spec.program = wine_;
    spec.args = {program_};
    spec.args.insert(spec.args.end(), args.begin(), args.end());
    std::map<std::string, std::string> env = harness_.Env();
    env["RUZIRUZIDARE_CONFIG_HOME"] = WindowsPath(harness_.Folder() / "config");
    env["WINEPREFIX"] = prefix_;
    env["WINEDEBUG"] = "-all";
    env["WINEDLLOVERRIDES"] = "mscoree,mshtml=";
    env["PATH"] = "/usr/bin:/bin";
    Apply(extra, env);
    for (const auto& [name, value] : env) spec.env.push_back(name + "=" + value);
    spec.time_limit = std::chrono::seconds(60);
    return support::RunProgram(spec);
  }

  static void Apply(const Overrides& overrides, std::map<std::string, std::string>& env) {
    for (const auto& [name, value] : overrides) {
      if (value) {
        env[name] = *value;
      } else {
        env.erase(name);
      }
    }
  }

  RunResult RunLinux(const std::vector<std::string>& args, const Overrides& extra = {}) {
    const auto saved = harness_.Env();
    Apply(extra, harness_.Env());
    RunResult r = harness_.Run(args);
    harness_.Env() = saved;
    return r;
  }

  // Runs both programs and wants the same result; gives the Windows one.
  RunResult RunBoth(const std::vector<std::string>& args, const Overrides& linux_extra = {},
                    const Overrides& windows_extra = {}) {
    const RunResult on_linux = RunLinux(args, linux_extra);
    const RunResult on_windows = RunWindows(args, windows_extra);
    EXPECT_EQ(on_windows.start_error, "");
    EXPECT_FALSE(on_windows.timed_out);
    EXPECT_EQ(on_windows.exit_code, on_linux.exit_code) << on_windows.err;
    EXPECT_EQ(on_windows.out, on_linux.out);
    EXPECT_EQ(on_windows.err, on_linux.err);
    return on_windows;
  }

  std::string wine_;
  std::string program_;
  std::string prefix_;
  PluginHarness harness_;
};

TEST_F(WindowsProgramTest, MetadataAnswerByteForByte) {
  const RunResult r = RunBoth({"SendMetadata"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out.rfind(R"({"Name":"wendric-iaas","Aliases":null,"Version":{"Major":0,"Minor":0,"Build":1},)", 0), 0u);
  EXPECT_TRUE(r.out.ends_with(R"(],"SDKVersion":{"Major":0,"Minor":2,"Build":0}})"));
  EXPECT_EQ(r.out.find('\r'), std::string::npos) << "line feeds stay line feeds";
}

TEST_F(WindowsProgramTest, ApplicationAndCommandHelp) {
  // The usage line names the program as it was started, which on Windows ends in ".exe".
  std::string want = RunLinux({}).out;
  const std::string linux_usage = "USAGE:\n   wendric-iaas [global options]";
  ASSERT_NE(want.find(linux_usage), std::string::npos) << want;
  want.replace(want.find(linux_usage), linux_usage.size(), "USAGE:\n   wendric-iaas.exe [global options]");
  const RunResult app = RunWindows({});
  EXPECT_EQ(app.exit_code, 0);
  EXPECT_EQ(app.out, want);
  EXPECT_EQ(app.out.rfind("NAME:\n   ruziruzidare wendric-iaas - A new cli application\n", 0), 0u) << app.out;
  const RunResult command = RunBoth({"help", "instance-update"});
  EXPECT_EQ(command.out.rfind("NAME:\ninstance-update - Update a server instance\n", 0), 0u) << command.out;
  RunBoth({"image-delete", "--help"});
}

TEST_F(WindowsProgramTest, InstancesTableAndJson) {
  harness_.Service().Route(
      "GET", kBase, Reply::Json(200, R"({"wvmInstances":[{"wvmInstanceID":"vm-1","serverName":"web","href":"h1"}]})"));
  harness_.Service().Route(
      "GET", kBase + "/vm-1",
      Reply::Json(200, R"({"wvmInstanceID":"vm-1","serverName":"web","processors":0.5,"memory":4,"procType":"shared",)"
                       R"("networkIDs":["n-1"],"imageID":"img-1","creationDate":"2026-01-02T03:04:05.123456Z",)"
                       R"("status":"ACTIVE","progress":100,"diskSize":20})"));
  const RunResult table = RunBoth({"instances"});
  EXPECT_EQ(table.exit_code, 0) << table.err;
  EXPECT_NE(table.out.find("vm-1   web    0.5"), std::string::npos) << table.out;
  const RunResult json = RunBoth({"instances", "--json"});
  EXPECT_EQ(json.exit_code, 0);
  EXPECT_NE(json.out.find("\"wvmInstanceID\": \"vm-1\""), std::string::npos) << json.out;
  EXPECT_EQ(harness_.Proxy().ConnectTargets().back(), "wendric-iaas.test.example:443") << "both went through the proxy";
}

TEST_F(WindowsProgramTest, InstanceNotFound) {
  harness_.Service().Route("GET", kBase + "/vm-9", Reply::Json(404, R"({"description":"100% gone","error":"nf"})"));
  const RunResult r = RunBoth({"instance", "vm-9"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("[404]"), std::string::npos) << r.out;
}

TEST_F(WindowsProgramTest, NotLoggedInFails) {
  harness_.WriteHostConfig("{}");
  const RunResult r = RunBoth({"instances"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "FAILED\nNot logged in. Use 'ruziruzidare login' to log in.\n\n");
}

TEST_F(WindowsProgramTest, LocaleFromTheWindowsUserLocale) {
  // wine takes the Windows user locale from LC_ALL; the Linux program reads LANG.
  const RunResult r =
      RunBoth({"help", "instances"}, {{"LANG", "de_DE.UTF-8"}}, {{"LANG", "C"}, {"LC_ALL", "de_DE.UTF-8"}});
  EXPECT_EQ(r.out.rfind("NAME:\ninstances - Alle Serverinstanzen auflisten\n", 0), 0u) << r.out;
  const RunResult english = RunWindows({"help", "instances"}, {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}});
  EXPECT_EQ(english.out.rfind("NAME:\ninstances - List all server instances\n", 0), 0u)
      << "the environment's LANG is not the Windows locale: " << english.out;
}

TEST_F(WindowsProgramTest, NoColourWhenStandardOutputIsAPipe) {
  harness_.WriteHostConfig("{}");
  const RunResult plain = RunBoth({"instances"});
  EXPECT_EQ(plain.out.find('\x1b'), std::string::npos);
  // Asked for, colour sequences pass through a pipe unchanged, as on Linux.
  const RunResult forced = RunBoth({"instances"}, {{"OSTRIX_COLOR", "true"}}, {{"OSTRIX_COLOR", "true"}});
  EXPECT_NE(forced.out.find("\x1b[31;1mFAILED\x1b[0m"), std::string::npos) << forced.out;
}

TEST_F(WindowsProgramTest, HostConfigurationCreatedUnderTheUserProfile) {
  // Without RUZIRUZIDARE_CONFIG_HOME the host configuration lives in the home
  // folder: HOMEDRIVE and HOMEPATH, which wine points at the prefix's user folder.
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  const fs::path profile = fs::path(prefix_) / "drive_c" / "users" / user->pw_name;
  ASSERT_TRUE(fs::is_directory(profile)) << profile;
  const fs::path windows_file = profile / ".ostrix" / "config.json";
  fs::remove_all(profile / ".ostrix");
  const fs::path linux_home = harness_.Folder() / "home";

  const Overrides no_config_home = {{"RUZIRUZIDARE_CONFIG_HOME", std::nullopt}};
  RunBoth({"instances"}, no_config_home, no_config_home);

  std::error_code ignored;
  ASSERT_TRUE(fs::exists(windows_file)) << windows_file;
  const auto read = [](const fs::path& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
      char buffer[4096];
      for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
      std::fclose(f);
    }
    return bytes;
  };
  const std::string on_windows = read(windows_file);
  EXPECT_EQ(on_windows, read(linux_home / ".ostrix" / "config.json"));
  EXPECT_EQ(on_windows.rfind("{\n  \"APIEndpoint\": \"\",\n", 0), 0u) << on_windows;
  EXPECT_EQ(on_windows.find('\r'), std::string::npos);
  fs::remove_all(profile / ".ostrix", ignored);
}

}  // namespace
}  // namespace wi::tests::windows

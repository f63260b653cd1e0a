// The Windows program (its 64-bit twin, under wine64) as the host CLI runs it,
// against the same local HTTPS test service and proxy as the Linux program:
// each scenario runs both programs and wants the same exit status and the same
// bytes on both streams, so everything the Linux tests pin down holds on
// Windows too. A few anchors make sure neither side is simply broken.
//
// Run by scripts/test-windows.sh, which gives the programs and wine through
// WI_BINARY_DIR, WI_WINDOWS_PROGRAM, WI_WINE and WINEPREFIX.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/plugin_harness.h"
#include "tests/e2e/trace_times.h"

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
  support::RunSpec WindowsSpec(const std::vector<std::string>& args, const Overrides& extra = {}) {
    support::RunSpec spec;
    spec.program = wine_;
    spec.args = {program_};
    spec.args.insert(spec.args.end(), args.begin(), args.end());
    spec.env = WindowsEnvironment(extra);
    spec.time_limit = std::chrono::seconds(60);
    return spec;
  }
  RunResult RunWindows(const std::vector<std::string>& args, const Overrides& extra = {}) {
    return support::RunProgram(WindowsSpec(args, extra));
  }

  std::vector<std::string> WindowsEnvironment(const Overrides& extra) {
    std::map<std::string, std::string> env = harness_.Env();
    env["RUZIRUZIDARE_CONFIG_HOME"] = WindowsPath(harness_.Folder() / "config");
    env["WINEPREFIX"] = prefix_;
    env["WINEDEBUG"] = "-all";
    env["WINEDLLOVERRIDES"] = "mscoree,mshtml=";
    env["PATH"] = "/usr/bin:/bin";
    Apply(extra, env);
    std::vector<std::string> entries;
    for (const auto& [name, value] : env) entries.push_back(name + "=" + value);
    return entries;
  }

  // The console's state before and after the program ran in it.
  struct ConsoleReport {
    std::string before, after, exit, text;
  };

  // Runs the program in a console of its own: wine gives one to a process on a
  // terminal, so the console probe runs in a pseudo-terminal (script), and the
  // program in the probe's console.
  ConsoleReport RunInConsole(const std::vector<std::string>& args, bool ctrl_c, const Overrides& extra = {}) {
    const fs::path report = harness_.Folder() / "console-report.txt";
    fs::remove(report);
    const fs::path probe = fs::path(program_).parent_path() / "wi_console_probe.exe";
    const auto quoted = [](const std::string& word) { return "'" + word + "'"; };
    std::string command = quoted(wine_) + " " + quoted(probe.string()) + (ctrl_c ? " --ctrl-c " : " ") +
                          quoted(WindowsPath(report)) + " " + quoted(WindowsPath(program_));
    for (const std::string& arg : args) command += " " + quoted(arg);
    support::RunSpec spec;
    spec.program = "/usr/bin/script";
    spec.args = {"-qec", command, "/dev/null"};
    spec.env = WindowsEnvironment(extra);
    spec.time_limit = std::chrono::seconds(180);
    const RunResult r = support::RunProgram(spec);
    EXPECT_FALSE(r.timed_out);
    ConsoleReport parsed;
    std::ifstream in(report);
    std::getline(in, parsed.before);
    std::getline(in, parsed.after);
    std::getline(in, parsed.exit);
    parsed.text = parsed.before + " / " + parsed.after + " / " + parsed.exit;
    // The code pages and modes without the label in front.
    parsed.before = parsed.before.substr(std::min(parsed.before.size(), std::string("before ").size()));
    parsed.after = parsed.after.substr(std::min(parsed.after.size(), std::string("after ").size()));
    return parsed;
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

// Standard output that cannot be written, as on Linux: a reader that went
// away before the first write stays quiet with the command's own status; a
// full disk and a stream open only for reading fail a success with status 1
// and the reason on standard error; a failure keeps its status.
TEST_F(WindowsProgramTest, StandardOutputThatCannotBeWritten) {
  harness_.Service().Route("GET", kBase + "/vm-9", Reply::Json(404, R"({"description":"gone","error":"nf"})"));
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  const int read_only = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  ASSERT_GE(read_only, 0);
  const struct {
    const char* what;
    int fd;  // standard output's file; -1: a pipe whose reader has gone
    std::string reason;
  } streams[] = {
      {"reader gone", -1, ""},
      {"full disk", full, "No space left on device"},
      {"read-only", read_only, "Bad file descriptor"},
  };
  const struct {
    std::vector<std::string> args;
    int status;
  } commands[] = {{{"SendMetadata"}, 0}, {{"help", "instances"}, 0}, {{"instance", "vm-9"}, 1}};
  for (const auto& stream : streams) {
    for (const auto& c : commands) {
      SCOPED_TRACE(std::string(stream.what) + ": " + c.args.front());
      support::RunSpec on_linux = harness_.Spec(c.args);
      support::RunSpec on_windows = WindowsSpec(c.args);
      on_linux.stdout_fd = on_windows.stdout_fd = stream.fd;
      on_linux.stdout_closed = on_windows.stdout_closed = stream.fd < 0;
      const RunResult linux_run = support::RunProgram(on_linux);
      const RunResult windows_run = support::RunProgram(on_windows);
      const bool unwritten = stream.fd >= 0 && c.status == 0;
      EXPECT_EQ(linux_run.exit_code, unwritten ? 1 : c.status) << linux_run.err;
      if (unwritten) {
        EXPECT_EQ(linux_run.err, "FAILED\nCould not write to standard output: " + stream.reason + "\n\n");
      }
      EXPECT_EQ(windows_run.exit_code, linux_run.exit_code) << windows_run.err;
      EXPECT_EQ(windows_run.err, linux_run.err);
    }
  }
  ::close(full);
  ::close(read_only);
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

TEST_F(WindowsProgramTest, ConsoleLeftAsItWasFound) {
  // The program shows UTF-8 and colours on the console while it runs; the next
  // program in the same window must find the code page and modes it had.
  const ConsoleReport version = RunInConsole({"--version"}, false);
  ASSERT_NE(version.before, "") << "no report from the console probe";
  EXPECT_EQ(version.before.rfind("437 ", 0), 0u) << version.text;
  EXPECT_EQ(version.after, version.before) << version.text;
  EXPECT_EQ(version.exit, "exit 0") << version.text;
  harness_.WriteHostConfig("{}");
  const ConsoleReport failed = RunInConsole({"instances"}, false);
  EXPECT_EQ(failed.after, failed.before) << failed.text;
  EXPECT_EQ(failed.exit, "exit 1") << failed.text;
}

TEST_F(WindowsProgramTest, ConsoleLeftAsItWasFoundAfterCtrlC) {
  // A proxy that takes the connection and never answers keeps the command waiting.
  const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(silent, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(::listen(silent, 4), 0);
  ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size), 0);
  const std::string proxy = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  const ConsoleReport interrupted = RunInConsole({"instances"}, true, {{"HTTPS_PROXY", proxy}});
  ::close(silent);
  ASSERT_NE(interrupted.before, "") << "no report from the console probe";
  EXPECT_EQ(interrupted.after, interrupted.before) << interrupted.text;
  // (Windows ends it with STATUS_CONTROL_C_EXIT, wine with 0.)
  EXPECT_NE(interrupted.exit, "exit 259") << "still running after Ctrl-C: " << interrupted.text;
}

TEST_F(WindowsProgramTest, ConfigurationFolderWithForwardSlashesOrADevicePrefix) {
  // Missing folders are made whichever separator names them, and a "\\?\"
  // path keeps its prefix; both programs then fail the same way (no login).
  for (const std::string& form : {std::string("slashes"), std::string("device")}) {
    SCOPED_TRACE(form);
    const fs::path folder = harness_.Folder() / ("made-" + form) / "new" / "cfg";
    std::string windows = WindowsPath(folder);
    if (form == "slashes") {
      for (char& c : windows) {
        if (c == '\\') c = '/';
      }
    } else {
      windows = "\\\\?\\" + windows;
    }
    const fs::path linux_folder = harness_.Folder() / ("linux-" + form);
    const RunResult r = RunBoth({"instances"}, {{"RUZIRUZIDARE_CONFIG_HOME", linux_folder.string()}},
                                {{"RUZIRUZIDARE_CONFIG_HOME", windows}});
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_TRUE(fs::exists(folder / "config.json")) << windows;
  }
}

// A trace into a named pipe that another program reads: the pipe has a single
// instance and a buffer far smaller than the trace, and the program's standard
// output is a disk file, so the program looks for a standard stream's file
// before it opens the trace. The reader gets the whole trace, byte for byte
// what a trace file gets, in both forms of the pipe's path; the command's
// output and standard error are as without a pipe.
TEST_F(WindowsProgramTest, TraceIntoANamedPipeThatIsReadArrivesWhole) {
  const std::string instance_path = kBase + "/vm-1";
  const std::string body =
      R"({"wvmInstanceID":"vm-1","serverName":"web","status":"ACTIVE","note":")" + std::string(70000, 'n') + R"("})";
  harness_.Service().Route("GET", instance_path, Reply::Json(200, body));
  const fs::path file = harness_.Folder() / "trace.log";
  const RunResult into_file = RunWindows({"instance", "vm-1"}, {{"RUZIRUZIDARE_TRACE", WindowsPath(file)}});
  ASSERT_EQ(into_file.exit_code, 0) << into_file.err;
  ASSERT_EQ(into_file.err, "");
  const std::string file_trace = e2e::WithoutTimes(harness_.Folder().Read("trace.log").value_or(""));
  ASSERT_NE(file_trace.find("REQUEST: [time]\nGET " + instance_path + " HTTP/1.1\r\n"), std::string::npos)
      << file_trace.substr(0, 600);
  ASSERT_NE(file_trace.find("\r\n\r\n" + body + "\n"), std::string::npos) << file_trace.size();

  const fs::path reader = fs::path(program_).parent_path() / "wi_pipe_reader.exe";
  int round = 0;
  for (const std::string prefix : {R"(\\.\pipe\)", R"(\\?\pipe\)"}) {
    SCOPED_TRACE(prefix);
    const std::string name = "wi-trace-" + std::to_string(::getpid()) + "-" + std::to_string(++round);
    const fs::path piped = harness_.Folder() / ("piped-" + std::to_string(round) + ".trace");
    const fs::path output = harness_.Folder() / ("piped-" + std::to_string(round) + ".out");
    support::RunSpec spec;
    spec.program = wine_;
    spec.args = {reader.string(), name, WindowsPath(piped), WindowsPath(output), WindowsPath(program_)};
    spec.args.insert(spec.args.end(), {"instance", "vm-1"});
    spec.env = WindowsEnvironment({{"RUZIRUZIDARE_TRACE", prefix + name}});
    spec.time_limit = std::chrono::seconds(120);
    const RunResult r = support::RunProgram(spec);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err.substr(0, 300);
    EXPECT_EQ(r.err, "") << "no message, no trace on standard error";
    std::ifstream out_file(output, std::ios::binary), trace_file(piped, std::ios::binary);
    const std::string out{std::istreambuf_iterator<char>(out_file), {}};
    const std::string trace = e2e::WithoutTimes({std::istreambuf_iterator<char>(trace_file), {}});
    EXPECT_EQ(out, into_file.out);
    EXPECT_EQ(trace.size(), file_trace.size());
    EXPECT_TRUE(trace == file_trace) << trace.substr(0, 300);
  }
}

// A trace aimed at the host configuration by a spelling Windows takes for it
// (letter case, trailing dots and spaces) is a trace file that cannot be
// opened: the message, the trace on standard error, the file as it was, and
// the next run as the one before. (Wine takes no stream names, so
// "config.json::$DATA" is another file there; and it gives the owner of an
// owner-only file no right to delete it, so a configuration file not made yet
// that the open made would stay there, empty: those cases are Windows' own.)
TEST_F(WindowsProgramTest, TraceAimedAtTheHostConfigurationInAnyWindowsSpelling) {
  harness_.Service().Route("GET", kBase + "/vm-1", Reply::Json(200, R"({"wvmInstanceID":"vm-1","serverName":"web"})"));
  const RunResult plain = RunWindows({"instance", "vm-1"});
  ASSERT_EQ(plain.exit_code, 0) << plain.err;
  const std::string host = harness_.Folder().Read("config/config.json").value_or("");
  ASSERT_FALSE(host.empty());
  const std::string config = WindowsPath(harness_.Folder() / "config");
  for (const std::string& file : {std::string("CONFIG.JSON"), std::string("Config.Json."),
                                  std::string("config.json. ."), std::string("config.json  ")}) {
    const std::string target = config + "\\" + file;
    SCOPED_TRACE(target);
    const RunResult r = RunWindows({"instance", "vm-1"}, {{"RUZIRUZIDARE_TRACE", target}});
    EXPECT_EQ(r.exit_code, 0) << r.err.substr(0, 300);
    EXPECT_EQ(r.out, plain.out);
    const std::string message =
        "An error occurred when creating log file '" + target + "':\nopen " + target + ": Is a configuration file\n\n";
    EXPECT_EQ(r.err.substr(0, message.size()), message) << r.err.substr(0, 300);
    EXPECT_NE(r.err.find("GET " + kBase + "/vm-1 HTTP/1.1\r\n"), std::string::npos) << r.err.substr(0, 600);
    EXPECT_EQ(harness_.Folder().Read("config/config.json").value_or(""), host);
    const RunResult later = RunWindows({"instance", "vm-1"});
    EXPECT_EQ(later.exit_code, 0) << later.err;
    EXPECT_EQ(later.out, plain.out);
    EXPECT_EQ(later.err, "");
  }
}

}  // namespace
}  // namespace wi::tests::windows

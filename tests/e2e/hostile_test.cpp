// The plug-in against a hostile or broken world, end to end: replies written
// byte for byte by a raw TLS service, broken host files, resource limits set
// in the child and signals. Each ends in the normal failure flow (FAILED,
// status 1) or as the commands say, never in a crash, and never shows a
// secret.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>

#include "tests/e2e/measured_run.h"
#include "tests/e2e/plugin_harness.h"
#include "tests/e2e/raw_service.h"

namespace wi::tests::e2e {
namespace {

using support::RunResult;

TEST_F(RawServiceTest, ReplyCutOffInItsHeaderSectionFails) {
  Serve("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"instances", "--json"}, std::vector<std::string>{"instance-delete", "vm-1"}}) {
    const RunResult r = harness_.Run(args);
    EXPECT_EQ(r.exit_code, 1) << args[0] << ": " << r.out;
    EXPECT_NE(r.out.find("FAILED\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("unexpected EOF inside the reply's header section"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("[]"), std::string::npos) << r.out;
  }
}

// A line of CR CR LF (or LF CR CR LF) is no empty line: the head never
// ended, so its body, an empty list, is never shown.
TEST_F(RawServiceTest, ReplyHeadEndedByABareCRFails) {
  for (const std::string head_end : {"\r\n\r\r\n", "\n\r\r\n"}) {
    Serve("HTTP/1.1 200 OK\r\nContent-Type: application/json" + head_end + "{\"wvmInstances\":[]}");
    const RunResult r = harness_.Run({"instances", "--json"});
    EXPECT_EQ(r.exit_code, 1) << r.out;
    EXPECT_NE(r.out.find("FAILED\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("malformed HTTP response: a bare CR in the reply's header section"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("[]"), std::string::npos) << r.out;
  }
}

TEST_F(RawServiceTest, BodyPastTheLimitFailsClearly) {
  Serve(
      "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n{\"wvmInstances\":[],\"pad\":\"" +
      std::string((64u << 20) + 16, 'x') + "\"}");
  const RunResult r = harness_.Run({"instances"});
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_EQ(r.signal, 0);
  EXPECT_NE(r.out.find("FAILED\n"), std::string::npos) << r.out.substr(0, 300);
  EXPECT_NE(r.out.find("http: reply body larger than 64 MiB"), std::string::npos) << r.out.substr(0, 300);
}

TEST_F(RawServiceTest, GzipBombFailsWithinAMemoryLimit) {
  // About half a megabyte of gzip inflating to 512 MiB. The text is made in
  // one allocation: two blocks of 512 MiB at once would not always fit in the
  // address space of a 32-bit test process that has run other tests.
  {
    std::string body = "{\"wvmInstances\":[],\"pad\":\"";
    body.append(512u << 20, ' ');
    Serve(JsonReplyBytes(body, true));
  }
  support::RunSpec spec = harness_.Spec({"instances"});
#ifndef __SANITIZE_ADDRESS__
  // AddressSanitizer reserves far more address space than any limit allows.
  spec.memory_limit = 2ull << 30;
#endif
  const RunResult r = support::RunProgram(spec);
  EXPECT_EQ(r.signal, 0) << r.err;
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.out.find("http: reply body larger than 64 MiB"), std::string::npos) << r.out.substr(0, 300);
}

// A reply without a length grows its buffer as it arrives, inside curl's
// callback: running out of address space there, or anywhere after, ends in
// the failure flow whatever the limit.
TEST_F(RawServiceTest, ReplyWithoutALengthTooLargeForTheAddressSpaceFails) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer reserves far more address space than any limit allows";
#else
  Serve("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n" +
        std::string(R"({"wvmInstances":[],"pad":")") + std::string(60u << 20, ' ') + "\"}");
  for (const unsigned long long limit_mib : {64, 96, 128, 160}) {
    support::RunSpec spec = harness_.Spec({"instances"});
    spec.memory_limit = limit_mib << 20;
    const RunResult r = support::RunProgram(spec);
    std::cout << "[limit] " << limit_mib << " MiB: status " << r.exit_code << ", " << r.out.substr(0, 200) << "\n";
    EXPECT_EQ(r.signal, 0) << limit_mib << " MiB: " << r.err.substr(0, 300);
    if (r.exit_code == 0) continue;
    EXPECT_EQ(r.exit_code, 1) << limit_mib << " MiB: " << r.err.substr(0, 300);
    EXPECT_NE(r.out.find("FAILED\n"), std::string::npos) << limit_mib << " MiB: " << r.out.substr(0, 300);
  }
#endif
}

// The peak memory (KiB) of `instances --json` when the list reply is `body`
// (gzip-compressed when gzip is set), measured by the small helper that starts
// the plug-in (a child of the large test process would report the test's own
// size as its peak).
long PeakOfListRead(RawServiceTest& test, const std::string& body, bool gzip, std::string* out) {
  test.Serve(JsonReplyBytes(body, gzip));
  const MeasuredRun m = RunMeasured(test.harness_, {"instances", "--json"});
  *out = m.result.out;
  EXPECT_EQ(m.result.exit_code, 0) << m.result.err << m.result.out.substr(0, 300);
  return m.peak_kib;
}

// A reply of 48 MiB (one long unknown member) is held about once on its way
// through transport, gzip, client and reader: the run's peak is at most about
// twice the reply above the peak of the same command on a tiny reply.
TEST_F(RawServiceTest, LargeReplyIsHeldAboutOnce) {
  constexpr std::size_t kPad = 48u << 20;
  const std::string large_body = "{\"wvmInstances\":[],\"pad\":\"" + std::string(kPad, 'x') + "\"}";
  for (bool gzip : {false, true}) {
    std::string out;
    const long floor = PeakOfListRead(*this, R"({"wvmInstances":[],"pad":"x"})", gzip, &out);
    EXPECT_EQ(out, "[]");
    const long large = PeakOfListRead(*this, large_body, gzip, &out);
    EXPECT_EQ(out, "[]");
    ASSERT_GT(floor, 0);
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer's shadow memory and the freed blocks it keeps out of
    // use add to the peak in proportion to what the program allocates.
    continue;
#endif
    const double above_floor = static_cast<double>(large - floor) * 1024;
    EXPECT_LE(above_floor, 2.2 * kPad) << (gzip ? "gzip: " : "") << "peak " << large << " KiB, floor " << floor
                                       << " KiB";
  }
}

}  // namespace
}  // namespace wi::tests::e2e

namespace wi::tests::e2e {
namespace {

// Names in the configuration folder other than the configuration files: the
// temporary files an interrupted or failed save would leave.
std::vector<std::string> Leftovers(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  if (!std::filesystem::exists(folder)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".tmp-") != std::string::npos) names.push_back(name);
  }
  return names;
}

class SignalTest : public testing::Test {
 protected:
  // A first run: the configuration folder is not there yet.
  support::RunSpec FirstRun(std::vector<std::string> args) {
    std::filesystem::remove_all(harness_.Folder() / "config");
    return harness_.Spec(args);
  }

  PluginHarness harness_;
};

TEST_F(SignalTest, FileSizeLimitFailsTheSaveInsteadOfKillingTheRun) {
  support::RunSpec spec = FirstRun({"SendMetadata"});
  spec.file_size_limit = 16;
  const RunResult r = support::RunProgram(spec);
  EXPECT_EQ(r.signal, 0) << "ended by signal " << r.signal;
  EXPECT_TRUE(Leftovers(harness_.Folder() / "config").empty());
  const RunResult normal = support::RunProgram(FirstRun({"SendMetadata"}));
  ASSERT_EQ(normal.exit_code, 0);
  EXPECT_EQ(r.out, normal.out) << "the metadata answer does not depend on the save";
  EXPECT_EQ(r.exit_code, normal.exit_code) << r.err;
}

TEST_F(SignalTest, ClosedStandardOutputKeepsTheMetadataStatus) {
  support::RunSpec spec = FirstRun({"SendMetadata"});
  spec.stdout_closed = true;
  const RunResult r = support::RunProgram(spec);
  EXPECT_EQ(r.signal, 0) << "ended by signal " << r.signal;
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

// A first save whose run the signal ends, just as a finished temporary file is
// to be put in place: inside the steps that hold interrupts back.
RunResult SignalledFirstSave(support::RunSpec spec, int signal_number) {
  spec.env.push_back("LD_PRELOAD=" + support::BuiltExecutable("libwi_test_signal_at_link.so").string());
  spec.env.push_back("WI_TEST_SIGNAL_AT_LINK=" + std::to_string(signal_number));
  spec.env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
  return support::RunProgram(spec);
}

// A first save whose run the signal ends after its temporary file was made
// and before its first write: outside the steps that hold interrupts back, so
// only the handler's clean-up can remove the file.
RunResult SignalledBeforeTheFirstWrite(support::RunSpec spec, int signal_number) {
  spec.env.push_back("LD_PRELOAD=" + support::BuiltExecutable("libwi_test_signal_during_save.so").string());
  spec.env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
  spec.env.push_back("WI_TEST_SIGNAL_NUMBER=" + std::to_string(signal_number));
  spec.env.push_back("WI_TEST_SIGNAL_MOMENT=1");
  return support::RunProgram(spec);
}

// Sets the core file size limit to zero while it lives: the signals that dump
// core leave no core file in the test's folders.
class NoCoreFiles {
 public:
  NoCoreFiles() {
    ok_ = getrlimit(RLIMIT_CORE, &before_) == 0;
    rlimit none = before_;
    none.rlim_cur = 0;
    ok_ = ok_ && setrlimit(RLIMIT_CORE, &none) == 0;
  }
  ~NoCoreFiles() {
    if (ok_) setrlimit(RLIMIT_CORE, &before_);
  }
  NoCoreFiles(const NoCoreFiles&) = delete;
  NoCoreFiles& operator=(const NoCoreFiles&) = delete;
  bool Ok() const { return ok_; }

 private:
  rlimit before_{};
  bool ok_ = false;
};

// Every kind of signal whose default action ends the process: interrupts, the
// ones that dump core (Ctrl-\, a CPU-time limit, abort), the user's and the
// timers' signals and the real-time ones; each while interrupts are held back
// and while they are not.
TEST_F(SignalTest, InterruptedFirstSaveRemovesItsTemporaryFile) {
  const NoCoreFiles no_core_files;
  ASSERT_TRUE(no_core_files.Ok());
  const struct {
    const char* when;
    RunResult (*run)(support::RunSpec, int);
  } moments[] = {
      {"at the link", &SignalledFirstSave},
      {"before the first write", &SignalledBeforeTheFirstWrite},
  };
  // (Not the last real-time signals: user-mode emulation cannot deliver them.)
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXCPU, SIGABRT, SIGUSR1, SIGUSR2, SIGALRM,
                                  SIGVTALRM, SIGPROF, SIGRTMIN, SIGRTMIN + 3}) {
    for (const auto& moment : moments) {
      const std::string what = std::string(strsignal(signal_number)) + " " + moment.when;
      const RunResult r = moment.run(FirstRun({"SendMetadata"}), signal_number);
      EXPECT_EQ(r.signal, signal_number) << what << ": " << r.exit_code << " " << r.err;
      EXPECT_EQ(Leftovers(harness_.Folder() / "config"), std::vector<std::string>{}) << what;
    }
  }
}

// A real fault (a write through a null pointer) while the save holds
// interrupts back, just as it links its temporary file into place: its signal
// is not held back, so the handler removes the file and the run ends by
// SIGSEGV. (Held back, the kernel would end the run at once and leave the
// file.) Under AddressSanitizer, whose own SIGSEGV handler the program leaves
// in place, the sanitizer reports the fault (held back, it could not); with
// that handler off, the program's own does as above.
TEST_F(SignalTest, FaultWhileInterruptsAreHeldBackEndsTheRunWithoutATemporaryFile) {
  const NoCoreFiles no_core_files;
  ASSERT_TRUE(no_core_files.Ok());
  const auto faulting_save = [&](const std::string& sanitizer_options) {
    support::RunSpec spec = FirstRun({"SendMetadata"});
    spec.env.push_back("LD_PRELOAD=" + support::BuiltExecutable("libwi_test_signal_at_link.so").string());
    spec.env.push_back("WI_TEST_FAULT_AT_LINK=1");
    spec.env.push_back("ASAN_OPTIONS=verify_asan_link_order=0" + sanitizer_options);
    return support::RunProgram(spec);
  };
  const RunResult r = faulting_save(":handle_segv=0");
  EXPECT_EQ(r.signal, SIGSEGV) << r.exit_code << " " << r.err;
  EXPECT_EQ(Leftovers(harness_.Folder() / "config"), std::vector<std::string>{});
#ifdef __SANITIZE_ADDRESS__
  const RunResult reported = faulting_save("");
  EXPECT_NE(reported.err.find("AddressSanitizer: SEGV on unknown address"), std::string::npos)
      << reported.signal << " " << reported.exit_code << " " << reported.err;
#endif
}

// A signal the process was started ignoring stays ignored: the save goes on
// and the run ends as usual.
TEST_F(SignalTest, IgnoredSignalDuringAFirstSaveStaysIgnored) {
  const RunResult normal = support::RunProgram(FirstRun({"SendMetadata"}));
  ASSERT_EQ(normal.exit_code, 0) << normal.err;
  for (const int signal_number : {SIGUSR1, SIGQUIT}) {
    struct sigaction ignore {};
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(sigaction(signal_number, &ignore, &before), 0);
    const RunResult r = SignalledFirstSave(FirstRun({"SendMetadata"}), signal_number);
    sigaction(signal_number, &before, nullptr);
    EXPECT_EQ(r.signal, 0) << strsignal(signal_number);
    EXPECT_EQ(r.exit_code, 0) << strsignal(signal_number) << ": " << r.err;
    EXPECT_EQ(r.out, normal.out) << strsignal(signal_number);
    EXPECT_EQ(Leftovers(harness_.Folder() / "config"), std::vector<std::string>{}) << strsignal(signal_number);
    EXPECT_TRUE(std::filesystem::is_regular_file(harness_.Folder() / "config" / "config.json"))
        << strsignal(signal_number);
  }
}

// The regular files of a folder and their contents.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()].assign(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// Interrupts at every file call of a first save, then at random times within
// it: no run leaves a temporary file, and every configuration file there is
// whole.
TEST_F(SignalTest, InterruptsAtManyMomentsOfAFirstSaveLeaveNoTemporaryFile) {
  const std::filesystem::path folder = harness_.Folder() / "config";
  const RunResult normal = support::RunProgram(FirstRun({"SendMetadata"}));
  ASSERT_EQ(normal.exit_code, 0) << normal.err;
  const std::map<std::string, std::string> saved = FilesIn(folder);
  ASSERT_FALSE(saved.empty());

  const std::string preload = "LD_PRELOAD=" + support::BuiltExecutable("libwi_test_signal_during_save.so").string();
  int runs = 0;
  int interrupted = 0;
  auto run = [&](int signal_number, const std::string& when) {
    support::RunSpec spec = FirstRun({"SendMetadata"});
    spec.env.push_back(preload);
    spec.env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    spec.env.push_back("WI_TEST_SIGNAL_NUMBER=" + std::to_string(signal_number));
    spec.env.push_back(when);
    // A run takes well under a second; one still going after this has hung,
    // and is reported at its moment rather than at the runner's usual limit.
    spec.time_limit = std::chrono::seconds(30);
    const RunResult r = support::RunProgram(spec);
    const std::string what = std::string(strsignal(signal_number)) + " " + when;
    ++runs;
    EXPECT_FALSE(r.timed_out) << "hung: " << what;
    if (r.signal == signal_number) {
      ++interrupted;
    } else {
      EXPECT_EQ(r.signal, 0) << what;
      EXPECT_EQ(r.exit_code, 0) << what << " " << r.err;
    }
    EXPECT_EQ(Leftovers(folder), std::vector<std::string>{}) << what;
    for (const auto& [name, content] : FilesIn(folder)) {
      EXPECT_TRUE(saved.contains(name) && saved.at(name) == content) << what << ": " << name;
    }
    return r.signal == signal_number;
  };

  constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
  // Every moment of the save, until a moment no longer comes.
  int moments = 0;
  for (const int signal_number : kSignals) {
    EXPECT_TRUE(run(signal_number, "WI_TEST_SIGNAL_MOMENT=0")) << "the save was not interrupted at all";
    int k = 1;
    while (k < 200 && run(signal_number, "WI_TEST_SIGNAL_MOMENT=" + std::to_string(k))) ++k;
    moments = std::max(moments, k);
  }
  EXPECT_GT(moments, 4);
  // Random times after the temporary file appeared, from a microsecond to a
  // few milliseconds (log-uniform), so that some land inside the calls; the
  // timer's own SIGALRM among the signals.
  // (A quarter as many under user-mode emulation, where each run is slow.)
  constexpr int kTimedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGALRM};
  std::mt19937 random(std::random_device{}());
  std::uniform_real_distribution<double> exponent(0.0, 3.7);
  const int random_runs = support::UnderUserModeEmulation() ? 60 : 240;
  for (int i = 0; i < random_runs; ++i) {
    const long delay_us = std::lround(std::pow(10.0, exponent(random)));
    run(kTimedSignals[i % 4], "WI_TEST_SIGNAL_DELAY_US=" + std::to_string(delay_us));
  }
  EXPECT_GE(runs, random_runs + 10);
  EXPECT_GT(interrupted, moments) << runs << " runs";
}

}  // namespace
}  // namespace wi::tests::e2e

namespace wi::tests::e2e {
namespace {

// The peak memory (KiB) of SendMetadata, measured as PeakOfListRead does.
long PeakOfSendMetadata(PluginHarness& harness, std::string* out) {
  const MeasuredRun m = RunMeasured(harness, {"SendMetadata"});
  *out = m.result.out;
  EXPECT_EQ(m.result.exit_code, 0) << m.result.err;
  return m.peak_kib;
}

// A 2 MB host file, almost all of it a million-element array under a key the
// plug-in does not know: SendMetadata reads it in a few times its size and
// leaves it as it was.
TEST(LargeHostFile, UnknownMillionElementArrayIsReadInAFewTimesItsSize) {
  PluginHarness harness;
  std::string config = LoggedInHostConfig();
  std::string array = ",\n  \"UnknownList\": [0";
  for (int i = 1; i < 1'000'000; ++i) array += ",0";
  config.insert(config.rfind('}'), array + "]\n");
  std::string small_out;
  harness.WriteHostConfig(LoggedInHostConfig());
  const long floor = PeakOfSendMetadata(harness, &small_out);
  harness.WriteHostConfig(config);
  std::string large_out;
  const long large = PeakOfSendMetadata(harness, &large_out);
  EXPECT_TRUE(large_out.starts_with(R"({"Name":"wendric-iaas",)")) << large_out.substr(0, 200);
  EXPECT_EQ(large_out, small_out);
  EXPECT_EQ(harness.Folder().Read("config/config.json"), config);
  ASSERT_GT(floor, 0);
  EXPECT_LE(static_cast<double>(large - floor) * 1024, 4.0 * static_cast<double>(config.size()))
      << "peak " << large << " KiB, floor " << floor << " KiB, file " << config.size() << " bytes";
}

}  // namespace
}  // namespace wi::tests::e2e

namespace wi::tests::e2e {
namespace {

const std::string kSecret = "SeCrEt-9f8e7d6c5b4a";

// Neither a broken host file nor a broken reply shows the secret it holds.
TEST(SecretsInErrors, BrokenHostFileNeverShowsItsToken) {
  PluginHarness harness;
  harness.RouteTenant();
  for (const std::string& file : {"{\n  \"IAMToken\": \"Bearer " + kSecret + "\x01\",\n  \"Region\": \"us-south\"\n}",
                                  "{\"RefreshToken\": \"" + kSecret + "\\q\", \"Region\": \"us-south\"}",
                                  "{\"IAMToken\": Bearer " + kSecret + "}"}) {
    harness.WriteHostConfig(file);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"instances"}, std::vector<std::string>{"SendMetadata"}}) {
      const RunResult r = harness.Run(args);
      EXPECT_EQ(r.out.find("SeCrEt"), std::string::npos) << r.out;
      EXPECT_EQ(r.err.find("SeCrEt"), std::string::npos) << r.err;
    }
  }
}

TEST(SecretsInErrors, BrokenReplyNeverShowsItsToken) {
  PluginHarness harness;
  harness.RouteTenant();
  harness.Service().Route("GET", "/wcloud/v1/cloud-instances/ci-1/wvm-instances",
                          support::Reply::Json(200, "{\"access_token\":\"" + kSecret + "\x01\",\"wvmInstances\":[]}"));
  harness.Env()["RUZIRUZIDARE_TRACE"] = "true";
  const RunResult r = harness.Run({"instances"});
  EXPECT_EQ(r.exit_code, 1) << r.out;
  EXPECT_NE(r.out.find("FAILED\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("SeCrEt"), std::string::npos) << r.out;
  EXPECT_EQ(r.err.find("SeCrEt"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace wi::tests::e2e

namespace wi::tests::e2e {
namespace {

// Escape sequences a hostile service could send: set the window title, clear
// the screen.
const std::string kTitle = "\x1b]0;pwned\x07";
const std::string kClear = "\x1b[2J";

class TerminalEscapeTest : public testing::Test {
 protected:
  RunResult Run(const std::vector<std::string>& args, bool on_terminal) {
    support::RunSpec spec = harness_.Spec(args);
    spec.stdout_terminal = on_terminal;
    return support::RunProgram(spec);
  }

  PluginHarness harness_;
};

TEST_F(TerminalEscapeTest, ServiceTextShowsItsControlsOnATerminalAndStaysExactInAPipe) {
  harness_.RouteTenant();
  const std::string base = "/wcloud/v1/cloud-instances/ci-1/wvm-instances";
  harness_.Service().Route(
      "GET", base,
      support::Reply::Json(200, R"({"wvmInstances":[{"wvmInstanceID":"vm-1"},{"wvmInstanceID":"vm-\u001b[2J"}]})"));
  harness_.Service().Route(
      "GET", base + "/vm-1",
      support::Reply::Json(200,
                           R"({"wvmInstanceID":"vm-1","serverName":"web\u001b]0;pwned\u0007","status":"ACTIVE"})"));
  harness_.Service().Route("GET", base + "/vm-9",
                           support::Reply::Json(500, R"({"description":"broken\u001b[2J","error":"e"})"));
  // The list succeeds with a warning for the entry it cannot read; the
  // service's failure fails the command.
  const std::vector<std::pair<std::vector<std::string>, int>> commands = {{{"instances"}, 0},
                                                                          {{"instance", "vm-9"}, 1}};
  for (const auto& [args, status] : commands) {
    const RunResult piped = Run(args, false);
    const RunResult shown = Run(args, true);
    EXPECT_EQ(piped.exit_code, status) << args[0] << ": " << piped.out << piped.err;
    EXPECT_EQ(shown.exit_code, status) << args[0] << ": " << shown.out << shown.err;
    EXPECT_EQ(shown.out.find("\x1b]0;"), std::string::npos) << shown.out;
    EXPECT_EQ(shown.out.find("\x1b[2J"), std::string::npos) << shown.out;
    EXPECT_EQ(shown.out.find('\x07'), std::string::npos) << shown.out;
    if (args[0] == "instances") {
      EXPECT_NE(piped.out.find("web" + kTitle), std::string::npos) << "piped output is byte-exact";
      EXPECT_NE(piped.out.find("vm-" + kClear), std::string::npos) << "piped output is byte-exact";
      EXPECT_NE(shown.out.find("web\\x1b]0;pwned\\x07"), std::string::npos) << shown.out;
      EXPECT_NE(shown.out.find("vm-\\x1b[2J"), std::string::npos) << shown.out;
    } else {
      EXPECT_NE(piped.out.find("broken" + kClear), std::string::npos) << piped.out;
      EXPECT_NE(shown.out.find("broken\\x1b[2J"), std::string::npos) << shown.out;
    }
  }
}

TEST_F(TerminalEscapeTest, JsonOutputStaysExactOnATerminal) {
  harness_.RouteTenant();
  const std::string base = "/wcloud/v1/cloud-instances/ci-1/wvm-instances";
  harness_.Service().Route(
      "GET", base + "/vm-1",
      support::Reply::Json(200,
                           R"({"wvmInstanceID":"vm-1","serverName":"web\u001b]0;pwned\u0007","status":"ACTIVE"})"));
  const RunResult shown = Run({"instance", "vm-1", "--json"}, true);
  const RunResult piped = Run({"instance", "vm-1", "--json"}, false);
  EXPECT_EQ(shown.exit_code, 0) << shown.err;
  EXPECT_EQ(shown.out, piped.out);
}

}  // namespace
}  // namespace wi::tests::e2e

namespace wi::tests::e2e {
namespace {

TEST_F(RawServiceTest, ReasonPhraseOfAnUnknownStatusShowsItsControlsOnATerminal) {
  Serve("HTTP/1.1 599 Odd\x1b]0;pwned\x07\r\nContent-Length: 0\r\n\r\n");
  support::RunSpec spec = harness_.Spec({"instance-delete", "vm-1"});
  spec.stdout_terminal = true;
  const RunResult r = support::RunProgram(spec);
  EXPECT_EQ(r.exit_code, 1) << r.out;
  EXPECT_EQ(r.out.find("\x1b]0;"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Odd\\x1b]0;pwned\\x07"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace wi::tests::e2e

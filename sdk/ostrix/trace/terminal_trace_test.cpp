// The trace of a hostile reply on a terminal and in a file: on a terminal its
// control characters are shown escaped, in a file they stay byte for byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/http/curl_transport.h"
#include "platform/os/testing/temp_dir.h"
#include "sdk/ostrix/trace/global_printer.h"
#include "sdk/ostrix/trace/logger.h"
#include "sdk/ostrix/trace/trace_logging_transport.h"
#include "tests/support/test_service.h"

namespace wi::sdk::ostrix::trace {
namespace {

using tests::support::Reply;
using tests::support::TestService;

const std::string kTitle = "a\x1b]0;PWNED\x07";
const std::string kCsi = "\xc2\x9b";  // C1 control sequence introducer, as UTF-8

// Standard error on a pseudo-terminal in raw mode (so the bytes arrive
// unchanged) for the life of the object.
class StderrOnPseudoTerminal {
 public:
  StderrOnPseudoTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    name_ = ::ptsname(master_);
    const int slave = ::open(name_.c_str(), O_RDWR | O_NOCTTY);
    if (slave < 0) return;
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    saved_ = ::dup(2);
    ::dup2(slave, 2);
    ::close(slave);
  }
  ~StderrOnPseudoTerminal() {
    Restore();
    if (master_ >= 0) ::close(master_);
  }
  bool Ready() const { return saved_ >= 0; }
  // How many of the process's descriptors are open on the terminal: 1 (standard
  // error) unless something opened it again.
  int OpenDescriptors() const {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      std::error_code failed;
      if (std::filesystem::read_symlink(entry.path(), failed) == name_) ++count;
    }
    return count;
  }
  // What the terminal received so far.
  std::string Shown() {
    Restore();
    std::string shown;
    char buffer[4096];
    pollfd ready{master_, POLLIN, 0};
    while (::poll(&ready, 1, 200) > 0 && (ready.revents & POLLIN) != 0) {
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      shown.append(buffer, static_cast<std::size_t>(n));
    }
    return shown;
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
  }
  int master_ = -1;
  int saved_ = -1;
  std::string name_;
};

class TerminalTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(service_.Start(), nullptr);
    service_.Route("GET", "/v1/evil",
                   Reply{.status = 200, .headers = {{"X-Evil", kTitle}}, .body = "body " + kCsi + " \x1b[2J end"});
  }
  void TearDown() override { SetGlobalPrinter(nullptr); }

  // One traced exchange with the service through the current printer.
  void Exchange() {
    platform::http::TransportOptions options;
    options.CAFile = service_.CertificateFile().string();
    options.Proxy = [](const platform::http::Request&) -> std::optional<std::string> { return std::nullopt; };
    auto transport = NewTraceLoggingTransport(std::make_shared<platform::http::CurlTransport>(options));
    auto request = platform::http::NewRequest("GET", service_.BaseURL() + "/v1/evil", "");
    ASSERT_TRUE(request);
    auto response = transport->RoundTrip(*request);
    ASSERT_TRUE(response) << response.error()->Error();
    EXPECT_EQ(response->header.Get("X-Evil"), kTitle) << "the caller gets the reply as it came";
  }

  TestService service_;
};

// The trace on standard error, and the trace into a file that is the
// terminal behind standard error: written through that stream, so the
// terminal is not opened a second time.
TEST_F(TerminalTraceTest, OnATerminalControlsAreShownEscaped) {
  for (const char* setting : {"true", "/dev/stderr"}) {
    SCOPED_TRACE(setting);
    StderrOnPseudoTerminal terminal;
    ASSERT_TRUE(terminal.Ready());
    SetGlobalPrinter(NewLogger(setting));
    Exchange();
    EXPECT_EQ(terminal.OpenDescriptors(), 1) << "the terminal was opened again for the trace";
    SetGlobalPrinter(nullptr);
    const std::string shown = terminal.Shown();
    EXPECT_NE(shown.find("\r\nX-Evil: a\\x1b]0;PWNED\\x07\r\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("body \\u009b \\x1b[2J end"), std::string::npos) << shown;
    EXPECT_EQ(shown.find('\x07'), std::string::npos) << shown;
    EXPECT_EQ(shown.find("\x1b]"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("\x1b[2J"), std::string::npos) << shown;
    EXPECT_EQ(shown.find(kCsi), std::string::npos) << shown;
    // The dump's own line ends still end its lines.
    EXPECT_NE(shown.find("GET /v1/evil HTTP/1.1\r\nHost: "), std::string::npos) << shown;
  }
}

TEST_F(TerminalTraceTest, OnATerminalTheProgramsOwnTextKeepsItsColours) {
  StderrOnPseudoTerminal terminal;
  ASSERT_TRUE(terminal.Ready());
  SetGlobalPrinter(NewLogger("true"));
  GlobalPrinter()->Println(
      {"Failing with error: ", PrintValue::ProgramText("Use '\x1b[33;1mlogin\x1b[0m'."), "reply \x1b[2J"});
  SetGlobalPrinter(nullptr);
  const std::string shown = terminal.Shown();
  EXPECT_NE(shown.find("Failing with error:  Use '\x1b[33;1mlogin\x1b[0m'. reply \\x1b[2J\n"), std::string::npos)
      << shown;
}

TEST_F(TerminalTraceTest, InAFileEveryByteStaysAsItCame) {
  platform::os::testing::TempDir dir;
  const std::string path = dir.Sub("trace.log");
  SetGlobalPrinter(NewLogger(path));
  Exchange();
  SetGlobalPrinter(nullptr);
  const std::string written = platform::os::testing::ReadAll(path);
  EXPECT_NE(written.find("\r\nX-Evil: " + kTitle + "\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find("body " + kCsi + " \x1b[2J end"), std::string::npos) << written;
  EXPECT_EQ(written.find("\\x1b"), std::string::npos) << written;
}

}  // namespace
}  // namespace wi::sdk::ostrix::trace

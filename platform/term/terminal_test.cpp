#include "platform/term/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/io/reader.h"
#include "tests/support/deadline_bounds.h"

namespace wi::platform::term {
namespace {

using namespace std::chrono_literals;

// A pseudo-terminal pair, closed at the end of the test.
struct PseudoTerminal {
  int master = -1;
  int slave = -1;
  PseudoTerminal() { EXPECT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0); }
  ~PseudoTerminal() {
    ::close(master);
    ::close(slave);
  }
  bool EchoIsOn() const {
    termios mode{};
    return ::tcgetattr(slave, &mode) == 0 && (mode.c_lflag & ECHO) != 0;
  }
  // Waits until a reader has switched echo off, so that typed input is not echoed by accident.
  bool WaitForEchoOff() const {
    // Returns as soon as echo is off; the bound only ends a reader that never switches it.
    const auto give_up = std::chrono::steady_clock::now() + tests::support::kFarAboveAnyDeadline;
    while (std::chrono::steady_clock::now() < give_up) {
      if (!EchoIsOn()) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }
  void Type(std::string_view keys) const {
    ASSERT_EQ(::write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  // Everything the terminal has shown so far (its echo included), without waiting for more.
  std::string Shown() const {
    std::string shown;
    const int flags = ::fcntl(master, F_GETFL);
    ::fcntl(master, F_SETFL, flags | O_NONBLOCK);
    char buffer[256];
    ssize_t got = 0;
    while ((got = ::read(master, buffer, sizeof buffer)) > 0) shown.append(buffer, static_cast<std::size_t>(got));
    ::fcntl(master, F_SETFL, flags);
    return shown;
  }
};

TEST(IsTerminal, TellsTerminalsFromPipesAndFiles) {
  PseudoTerminal pty;
  EXPECT_TRUE(IsTerminal(pty.slave));
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  EXPECT_FALSE(IsTerminal(pipe_ends[0]));
  EXPECT_FALSE(IsTerminal(pipe_ends[1]));
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
  EXPECT_FALSE(IsTerminal(-1));
}

struct TypedPassword {
  std::string keys;
  std::string password;
};

class ReadPasswordTest : public ::testing::TestWithParam<TypedPassword> {};

TEST_P(ReadPasswordTest, ReadsWithoutEchoAndRestoresTheMode) {
  PseudoTerminal pty;
  termios before{};
  ASSERT_EQ(::tcgetattr(pty.slave, &before), 0);
  ASSERT_TRUE(pty.EchoIsOn());

  std::thread typist([&] {
    if (pty.WaitForEchoOff()) pty.Type(GetParam().keys);
  });
  const auto password = ReadPassword(pty.slave, 2);
  typist.join();

  ASSERT_TRUE(password.has_value()) << password.error()->Error();
  EXPECT_EQ(*password, GetParam().password);
  EXPECT_EQ(pty.Shown(), "") << "the password was echoed";
  termios after{};
  ASSERT_EQ(::tcgetattr(pty.slave, &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
}

INSTANTIATE_TEST_SUITE_P(Typed, ReadPasswordTest,
                         ::testing::Values(TypedPassword{"s3cret\n", "s3cret"},
                                           // Return key: carriage return becomes the line end.
                                           TypedPassword{"s3cret\r", "s3cret"},
                                           // Blanks are part of a password.
                                           TypedPassword{"  pass word \n", "  pass word "},
                                           // End of input after some bytes: those bytes are the password.
                                           TypedPassword{"abc\x04\x04", "abc"}));

TEST(ReadPassword, EndOfInputWithNothingTypedIsAnError) {
  PseudoTerminal pty;
  std::thread typist([&] {
    if (pty.WaitForEchoOff()) pty.Type("\x04");
  });
  const auto password = ReadPassword(pty.slave, 2);
  typist.join();
  ASSERT_FALSE(password.has_value());
  EXPECT_TRUE(io::IsEndOfInput(password.error()));
  EXPECT_TRUE(pty.EchoIsOn());
}

TEST(ReadPassword, FailsWithoutTextOnSomethingThatIsNotATerminal) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  ASSERT_EQ(::write(pipe_ends[1], "secret\n", 7), 7);
  const auto password = ReadPassword(pipe_ends[0], 2);
  EXPECT_FALSE(password.has_value());
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
}

enum class Interruption { kControlC, kTerminationSignal };

class InterruptedPasswordTest : public ::testing::TestWithParam<Interruption> {};

// The reader runs in a child process whose controlling terminal is the pseudo-terminal, as a user's
// shell would have it; the interruption must restore echo and end the child with status 7.
TEST_P(InterruptedPasswordTest, RestoresEchoAndExitsWithTheGivenStatus) {
  PseudoTerminal pty;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setsid();
    ::ioctl(pty.slave, TIOCSCTTY, 0);
    (void)ReadPassword(pty.slave, 7);
    ::_exit(0);  // reached only when the interruption did not end the process
  }
  ASSERT_TRUE(pty.WaitForEchoOff());
  pty.Type("half");
  if (GetParam() == Interruption::kControlC) {
    pty.Type("\x03");
  } else {
    ::kill(child, SIGTERM);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 7);
  EXPECT_TRUE(pty.EchoIsOn());
  EXPECT_EQ(pty.Shown().find("half"), std::string::npos) << "typed text was echoed";
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedPasswordTest,
                         ::testing::Values(Interruption::kControlC, Interruption::kTerminationSignal));

}  // namespace
}  // namespace wi::platform::term

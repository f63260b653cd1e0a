#ifndef _WIN32

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/io/reader.h"
#include "platform/term/terminal.h"

namespace wi::platform::term {
namespace {

// What the signal handler needs to put the terminal back; written only while no handler of ours
// is installed, read only by the handler.
struct SavedTerminal {
  int fd = -1;
  termios mode{};
  int exit_status = 2;
};
SavedTerminal saved_terminal;

// Restores the terminal and ends the process; only async-signal-safe calls.
extern "C" void RestoreAndExit(int) {
  ::tcsetattr(saved_terminal.fd, TCSANOW, &saved_terminal.mode);
  ::_exit(saved_terminal.exit_status);
}

error SystemError(const char* what) { return errors::New(std::string(what) + ": " + std::strerror(errno)); }

// Installs RestoreAndExit for the interrupt and termination signals while it lives, and puts the
// earlier handlers back afterwards.
class InterruptGuard {
 public:
  InterruptGuard() {
    struct sigaction action {};
    action.sa_handler = RestoreAndExit;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &previous_interrupt_);
    ::sigaction(SIGTERM, &action, &previous_terminate_);
  }
  ~InterruptGuard() {
    ::sigaction(SIGINT, &previous_interrupt_, nullptr);
    ::sigaction(SIGTERM, &previous_terminate_, nullptr);
  }
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

 private:
  struct sigaction previous_interrupt_ {};
  struct sigaction previous_terminate_ {};
};

// Puts the saved mode back when the read ends, however it ends.
class ModeRestorer {
 public:
  ModeRestorer(int fd, const termios& mode) : fd_(fd), mode_(mode) {}
  ~ModeRestorer() { ::tcsetattr(fd_, TCSANOW, &mode_); }
  ModeRestorer(const ModeRestorer&) = delete;
  ModeRestorer& operator=(const ModeRestorer&) = delete;

 private:
  int fd_;
  termios mode_;
};

Result<std::string> ReadLineWithoutEcho(int fd, const termios& saved) {
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  quiet.c_lflag |= ICANON | ISIG;
  quiet.c_iflag |= ICRNL;
  if (::tcsetattr(fd, TCSANOW, &quiet) != 0) return errors::Fail(SystemError("tcsetattr"));
  ModeRestorer restorer(fd, saved);

  std::string line;
  for (;;) {
    char byte = 0;
    const ssize_t got = ::read(fd, &byte, 1);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errors::Fail(SystemError("read"));
    }
    if (got == 0) {
      if (line.empty()) return errors::Fail(io::EndOfInput());
      return line;
    }
    if (byte == '\n') return line;
    if (byte != '\r') line.push_back(byte);
  }
}

}  // namespace

bool IsTerminal(int fd) {
  termios mode{};
  return ::tcgetattr(fd, &mode) == 0;
}

Result<std::string> ReadPassword(int fd, int interrupt_exit_status) {
  // One password read at a time: the signal handler knows one saved terminal.
  static std::mutex one_read_at_a_time;
  std::lock_guard lock(one_read_at_a_time);

  termios saved{};
  if (::tcgetattr(fd, &saved) != 0) return errors::Fail(SystemError("tcgetattr"));
  saved_terminal.fd = fd;
  saved_terminal.mode = saved;
  saved_terminal.exit_status = interrupt_exit_status;

  InterruptGuard interrupt_guard;
  return ReadLineWithoutEcho(fd, saved);
}

}  // namespace wi::platform::term

#endif  // _WIN32

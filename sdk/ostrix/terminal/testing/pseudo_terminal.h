#pragma once
// A pseudo-terminal pair for tests: the slave side is the terminal the code under test uses, the
// master side is the user's keyboard and screen.

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "tests/support/deadline_bounds.h"

namespace wi::sdk::ostrix::terminal::testing {

struct PseudoTerminal {
  int master = -1;
  int slave = -1;

  PseudoTerminal() { ::openpty(&master, &slave, nullptr, nullptr, nullptr); }
  ~PseudoTerminal() {
    ::close(master);
    ::close(slave);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool Open() const { return master >= 0 && slave >= 0; }

  termios Mode() const {
    termios mode{};
    ::tcgetattr(slave, &mode);
    return mode;
  }
  bool EchoIsOn() const { return (Mode().c_lflag & ECHO) != 0; }

  // Output bytes unchanged (no line feed to carriage return + line feed).
  void MakeRaw() const {
    termios mode = Mode();
    ::cfmakeraw(&mode);
    ::tcsetattr(slave, TCSANOW, &mode);
  }

  bool WaitForEchoOff() const {
    using namespace std::chrono_literals;
    // Returns as soon as echo is off; the bound only ends a reader that never switches it.
    const auto give_up = std::chrono::steady_clock::now() + tests::support::kFarAboveAnyDeadline;
    while (std::chrono::steady_clock::now() < give_up) {
      if (!EchoIsOn()) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  void Type(std::string_view keys) const { (void)!::write(master, keys.data(), keys.size()); }

  // What the screen has received so far, without waiting.
  std::string Shown() const {
    std::string shown;
    const int flags = ::fcntl(master, F_GETFL);
    ::fcntl(master, F_SETFL, flags | O_NONBLOCK);
    char buffer[512];
    ssize_t got = 0;
    while ((got = ::read(master, buffer, sizeof buffer)) > 0) shown.append(buffer, static_cast<std::size_t>(got));
    ::fcntl(master, F_SETFL, flags);
    return shown;
  }
};

}  // namespace wi::sdk::ostrix::terminal::testing

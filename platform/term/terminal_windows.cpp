// Terminal services on Windows: a console handle stands for a terminal, and
// the password is read from the console with echo switched off.

#include <windows.h>
#include <io.h>

#include <mutex>
#include <string>

#include "platform/io/reader.h"
#include "platform/os/console_state_windows.h"
#include "platform/os/wide_text_windows.h"
#include "platform/term/terminal.h"

namespace wi::platform::term {
namespace {

// What the control handler needs to put the console back; written before the
// handler is installed, read only by it.
struct SavedConsole {
  HANDLE input = INVALID_HANDLE_VALUE;
  DWORD mode = 0;
  int exit_status = 2;
};
SavedConsole saved_console;

// Ctrl-C, Ctrl-Break and closing the console arrive on a thread of their own.
BOOL WINAPI RestoreAndExit(DWORD) {
  SetConsoleMode(saved_console.input, saved_console.mode);
  os::RestoreConsoleState();
  ExitProcess(static_cast<UINT>(saved_console.exit_status));
  return TRUE;
}

error SystemError(const char* what) {
  return errors::New(std::string(what) + ": Windows error " + std::to_string(GetLastError()));
}

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

class InterruptGuard {
 public:
  InterruptGuard() { SetConsoleCtrlHandler(RestoreAndExit, TRUE); }
  ~InterruptGuard() { SetConsoleCtrlHandler(RestoreAndExit, FALSE); }
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;
};

class ModeRestorer {
 public:
  ModeRestorer(HANDLE input, DWORD mode) : input_(input), mode_(mode) {}
  ~ModeRestorer() { SetConsoleMode(input_, mode_); }
  ModeRestorer(const ModeRestorer&) = delete;
  ModeRestorer& operator=(const ModeRestorer&) = delete;

 private:
  HANDLE input_;
  DWORD mode_;
};

Result<std::string> ReadLineWithoutEcho(HANDLE input, DWORD saved) {
  const DWORD quiet = (saved & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT;
  if (!SetConsoleMode(input, quiet)) return errors::Fail(SystemError("SetConsoleMode"));
  ModeRestorer restorer(input, saved);

  std::wstring line;
  for (;;) {
    wchar_t unit = 0;
    DWORD got = 0;
    if (!ReadConsoleW(input, &unit, 1, &got, nullptr)) return errors::Fail(SystemError("ReadConsoleW"));
    // Nothing read, or Ctrl-Z typed: the end of input.
    if (got == 0 || unit == 0x1a) {
      if (line.empty()) return errors::Fail(io::EndOfInput());
      return os::Narrow(line);
    }
    if (unit == L'\n') return os::Narrow(line);
    if (unit != L'\r') line.push_back(unit);
  }
}

}  // namespace

bool IsTerminal(int fd) {
  DWORD mode = 0;
  return GetConsoleMode(HandleOf(fd), &mode) != 0;
}

Result<std::string> ReadPassword(int fd, int interrupt_exit_status) {
  static std::mutex one_read_at_a_time;
  std::lock_guard lock(one_read_at_a_time);

  const HANDLE input = HandleOf(fd);
  DWORD saved = 0;
  if (!GetConsoleMode(input, &saved)) return errors::Fail(SystemError("GetConsoleMode"));
  saved_console.input = input;
  saved_console.mode = saved;
  saved_console.exit_status = interrupt_exit_status;

  InterruptGuard interrupt_guard;
  return ReadLineWithoutEcho(input, saved);
}

}  // namespace wi::platform::term

#include "platform/os/console_state_windows.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/os/once.h"

namespace wi::platform::os {
namespace {

constexpr DWORD kStandardHandles[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};

ConsoleState saved;
bool saved_once = false;

// On a thread of its own while the program runs on: no stream is flushed here,
// since the program's thread may hold a stream's lock.
BOOL WINAPI RestoreOnControlEvent(DWORD) {
  RestoreConsoleState();
  return FALSE;  // the next handler, in the end the default one, ends the process
}

void RestoreAtExit() {
  // Text still in the C streams is written while the console still reads UTF-8.
  std::fflush(nullptr);
  RestoreConsoleState();
}

void RestoreOnAbort(int signal_number) {
  RestoreConsoleState();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

LONG WINAPI RestoreOnCrash(EXCEPTION_POINTERS*) {
  RestoreConsoleState();
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

ConsoleState ReadConsoleState() {
  ConsoleState state;
  state.output_code_page = GetConsoleOutputCP();
  state.input_code_page = GetConsoleCP();
  for (int i = 0; i < 3; ++i) {
    ConsoleState::Handle& handle = state.handles[i];
    handle.handle = GetStdHandle(kStandardHandles[i]);
    handle.console = handle.handle != INVALID_HANDLE_VALUE && handle.handle != nullptr &&
                     GetConsoleMode(handle.handle, &handle.mode) != 0;
  }
  return state;
}

void ApplyConsoleState(const ConsoleState& state) {
  // Backwards: when two handles share a screen buffer, both hold its first mode.
  for (int i = 2; i >= 0; --i) {
    const ConsoleState::Handle& handle = state.handles[i];
    if (handle.console) SetConsoleMode(handle.handle, handle.mode);
  }
  if (state.output_code_page != 0 && GetConsoleOutputCP() != state.output_code_page) {
    SetConsoleOutputCP(state.output_code_page);
  }
  if (state.input_code_page != 0 && GetConsoleCP() != state.input_code_page) SetConsoleCP(state.input_code_page);
}

void SaveConsoleStateForExit() {
  static Once once;
  once.Call([] {
    saved = ReadConsoleState();
    saved_once = true;
    std::atexit(RestoreAtExit);
    SetConsoleCtrlHandler(RestoreOnControlEvent, TRUE);
    std::signal(SIGABRT, RestoreOnAbort);
    SetUnhandledExceptionFilter(RestoreOnCrash);
  });
}

void RestoreConsoleState() {
  if (saved_once) ApplyConsoleState(saved);
}

}  // namespace wi::platform::os

#pragma once
// The console as the process found it. The program changes the console's
// output code page (to UTF-8) and the modes of its screen buffers (to
// virtual-terminal processing), and the console outlives the program: the next
// program in the same window would inherit the changes. So the state is saved
// once, before anything changes it, and put back when the process ends: at
// exit, on Ctrl-C, Ctrl-Break or the closing of the console, on abort and on
// a crash. Windows only.

#include <windows.h>

namespace wi::platform::os {

// The code pages and the modes of the standard handles that are consoles.
struct ConsoleState {
  UINT output_code_page = 0;  // 0: the process has no console
  UINT input_code_page = 0;
  struct Handle {
    HANDLE handle = nullptr;
    DWORD mode = 0;
    bool console = false;
  } handles[3];
};

// The state of the console now.
ConsoleState ReadConsoleState();

// Puts the code pages and modes back; what is not a console is left alone.
void ApplyConsoleState(const ConsoleState& state);

// Saves the state for the process (the first call only) and arranges its
// restoring on every way out: at exit (after the C streams are flushed), in a
// console control handler that then lets the process end as it would have, on
// SIGABRT and on an unhandled exception.
void SaveConsoleStateForExit();

// Puts back the state saved by SaveConsoleStateForExit (nothing before that);
// for handlers that end the process themselves. Safe to call more than once.
void RestoreConsoleState();

}  // namespace wi::platform::os

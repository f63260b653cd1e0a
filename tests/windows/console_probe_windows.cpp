// Runs a program in this process's console and reports the console's code
// pages and modes before and after it, so a test can see what the program
// left changed in the window it ran in. With --ctrl-c, Ctrl-C is sent to the
// console once the program has switched the console to UTF-8 (it is running).
//
//   wi_console_probe.exe [--ctrl-c] REPORT-FILE PROGRAM [ARGUMENT...]
//
// The report has three lines: "before CP IN-CP IN-MODE OUT-MODE", "after ..."
// and "exit STATUS". Windows only; the wine tests run it in a pseudo-terminal,
// where wine gives the process a console.

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "tests/windows/command_line_rest_windows.h"

namespace {

using wi::tests::windows::CommandLineFrom;

std::string State(const char* label) {
  HANDLE input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
  HANDLE output = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  DWORD input_mode = 0, output_mode = 0;
  const bool has_input = GetConsoleMode(input, &input_mode) != 0;
  const bool has_output = GetConsoleMode(output, &output_mode) != 0;
  CloseHandle(input);
  CloseHandle(output);
  char line[128];
  std::snprintf(line, sizeof line, "%s %u %u %s %s\n", label, GetConsoleOutputCP(), GetConsoleCP(),
                has_input ? std::to_string(input_mode).c_str() : "-",
                has_output ? std::to_string(output_mode).c_str() : "-");
  return line;
}

BOOL WINAPI IgnoreInterrupt(DWORD) { return TRUE; }

}  // namespace

int main() {
  int count = 0;
  wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
  int next = 1;
  const bool interrupt = count > next && std::wstring(args[next]) == L"--ctrl-c";
  if (interrupt) ++next;
  if (count < next + 2) return 64;
  const std::wstring report = args[next];
  std::wstring command = CommandLineFrom(GetCommandLineW(), next + 1);

  std::string text = State("before");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return 65;
  }
  if (interrupt) {
    SetConsoleCtrlHandler(IgnoreInterrupt, TRUE);
    for (int waited = 0; GetConsoleOutputCP() != CP_UTF8 && waited < 60000; waited += 10) Sleep(10);
    Sleep(200);  // past the program's start-up, into its request
    GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
  }
  WaitForSingleObject(process.hProcess, 120000);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  text += State("after");
  text += "exit " + std::to_string(status) + "\n";

  HANDLE file = CreateFileW(report.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  return 0;
}

// Reads a named pipe for the wine tests: makes \\.\pipe\NAME with a single
// instance and a small buffer (a writer must wait for the reader), starts a
// program with its standard output in a disk file, and writes every byte that
// comes through the pipe into another file.
//
//   wi_pipe_reader.exe NAME PIPE-FILE OUTPUT-FILE PROGRAM [ARGUMENT...]
//
// The program learns the pipe's path from its environment, as the test sets
// it. Reading ends when the last writer closes the pipe, or when the program
// ends without having connected. The exit status is the program's, 64 and up
// for the reader's own failures. Windows only.

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "tests/windows/command_line_rest_windows.h"

namespace {

using wi::tests::windows::CommandLineFrom;

bool WriteWhole(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool whole =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
  CloseHandle(file);
  return whole;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (args == nullptr || count < 5) return 64;
  const std::wstring pipe_path = std::wstring(L"\\\\.\\pipe\\") + args[1];
  const std::wstring pipe_file = args[2];
  const std::wstring output_file = args[3];
  std::wstring command = CommandLineFrom(GetCommandLineW(), 4);

  const HANDLE pipe = CreateNamedPipeW(pipe_path.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED,
                                       PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1, 0, 4096, 0, nullptr);
  if (pipe == INVALID_HANDLE_VALUE) return 65;
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE output = CreateFileW(output_file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (output == INVALID_HANDLE_VALUE) return 66;

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = output;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
    return 67;
  }
  CloseHandle(output);

  // Waits for the program to connect, or to end without connecting.
  OVERLAPPED overlapped{};
  overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  bool connected = ConnectNamedPipe(pipe, &overlapped) != 0 || GetLastError() == ERROR_PIPE_CONNECTED;
  if (!connected && GetLastError() == ERROR_IO_PENDING) {
    const HANDLE waited[] = {overlapped.hEvent, process.hProcess};
    DWORD transferred = 0;
    connected = WaitForMultipleObjects(2, waited, FALSE, 120000) == WAIT_OBJECT_0 &&
                GetOverlappedResult(pipe, &overlapped, &transferred, FALSE);
  }
  std::string received;
  while (connected) {
    char buffer[1024];
    DWORD read = 0;
    ResetEvent(overlapped.hEvent);
    if (!ReadFile(pipe, buffer, sizeof buffer, &read, &overlapped) &&
        (GetLastError() != ERROR_IO_PENDING || !GetOverlappedResult(pipe, &overlapped, &read, TRUE))) {
      break;  // ERROR_BROKEN_PIPE: the writer is done
    }
    received.append(buffer, read);
  }
  WaitForSingleObject(process.hProcess, 120000);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  if (!WriteWhole(pipe_file, received)) return 68;
  return static_cast<int>(status);
}

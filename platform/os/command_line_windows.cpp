#include "platform/os/command_line.h"

// windows.h first: the other system headers rely on its types.
// clang-format off
#include <windows.h>
// clang-format on
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "platform/os/wide_text_windows.h"

namespace wi::platform::os {
namespace {

// The standard streams carry bytes exactly as the program writes them (the C
// run time's text mode would turn every line feed into CR LF), and a console
// shows them as UTF-8. Set up before main, since this file is linked into
// every program that reads its command line.
struct StandardStreamsInBinary {
  StandardStreamsInBinary() {
    for (int fd : {0, 1, 2}) _setmode(fd, _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
  }
};
const StandardStreamsInBinary standard_streams_in_binary;

}  // namespace

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
  }
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(Narrow(wide[i]));
  LocalFree(wide);
  return args;
}

std::string ProgramBaseName() {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return "";
  std::wstring_view first = count > 0 ? wide[0] : L"";
  const std::size_t slash = first.find_last_of(L"\\/");
  std::string name = Narrow(slash == std::wstring_view::npos ? first : first.substr(slash + 1));
  LocalFree(wide);
  return name;
}

}  // namespace wi::platform::os

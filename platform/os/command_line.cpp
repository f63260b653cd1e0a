/*
 * Copies argv from index 1 and takes the program's base name from glibc's own record; with another
 * C library the name is empty.
 */
#include "platform/os/command_line.h"

#include <cerrno>

namespace wi::platform::os {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return args;
}

std::string ProgramBaseName() {
#if defined(__GLIBC__)
  return program_invocation_short_name != nullptr ? program_invocation_short_name : "";
#else
  return "";
#endif
}

}  // namespace wi::platform::os

#include "platform/os/exit.h"

#include <cstdio>
#include <cstdlib>

#include "platform/os/standard_streams.h"

namespace wi::platform::os {

void Exit(int status) {
  FlushStandardStreams();
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(status);
}

void PrintAndExit(std::string_view message, int status) {
  StandardOutput().flush();
  std::fflush(stdout);
  StandardError() << message << '\n';
  Exit(status);
}

}  // namespace wi::platform::os

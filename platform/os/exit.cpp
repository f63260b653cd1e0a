#include "platform/os/exit.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace wi::platform::os {

void Exit(int status) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(status);
}

void PrintAndExit(std::string_view message, int status) {
  std::cout.flush();
  std::fflush(stdout);
  std::cerr << message << '\n';
  Exit(status);
}

}  // namespace wi::platform::os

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

}  // namespace wi::platform::os

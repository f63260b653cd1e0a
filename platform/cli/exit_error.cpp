#include "platform/cli/exit_error.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace wi::platform::cli {

error NewExitError(std::string message, int exit_code) {
  return std::make_shared<ExitError>(std::move(message), exit_code);
}

void ExitProcess(int exit_code) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::exit(exit_code);
}

ExitFunc& OsExiter() {
  static ExitFunc exiter = ExitProcess;
  return exiter;
}

}  // namespace wi::platform::cli

/*
 * Builds exit errors and holds the process's one replaceable exit function, which starts as
 * ExitProcess and is created on first use.
 */
#include "platform/cli/exit_error.h"

#include "platform/os/exit.h"

namespace wi::platform::cli {

error NewExitError(std::string message, int exit_code) {
  return std::make_shared<ExitError>(std::move(message), exit_code);
}

void ExitProcess(int exit_code) { os::Exit(exit_code); }

ExitFunc& OsExiter() {
  static ExitFunc exiter = ExitProcess;
  return exiter;
}

}  // namespace wi::platform::cli

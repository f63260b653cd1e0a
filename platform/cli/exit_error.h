#pragma once
// An error that ends the process with a given status. When an action returns
// one, the framework writes its message (when not empty) and a line break to
// the error output and calls the exit function with the status.

#include <functional>
#include <string>

#include "platform/errors/error.h"

namespace wi::platform::cli {

class ExitError : public platform::errors::ErrorValue {
 public:
  ExitError(std::string message, int exit_code) : message_(std::move(message)), exit_code_(exit_code) {}
  std::string Error() const override { return message_; }
  int ExitCode() const { return exit_code_; }

 private:
  std::string message_;
  int exit_code_;
};

error NewExitError(std::string message, int exit_code);

// The one place where the framework ends the process. The default flushes the
// standard streams and exits with the status; tests replace it to record the
// status (the framework then carries on and returns the error from Run).
using ExitFunc = std::function<void(int exit_code)>;
ExitFunc& OsExiter();

// The default exit function.
[[noreturn]] void ExitProcess(int exit_code);

}  // namespace wi::platform::cli

#include "platform/os/exit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/os/standard_output_failure.h"
#include "platform/os/standard_streams.h"
#include "platform/os/write_fully.h"

namespace wi::platform::os {
namespace {

// A success whose output was not written whole is a failure: status 1, and
// standard error says why. Plain text, as this layer knows no translations.
int StatusAfterStandardOutput(int status) {
  const int failure = StandardOutputFailure();
  if (status != 0 || failure == 0) return status;
  const std::string_view reason = std::strerror(failure);
  (void)WriteFully(2, "FAILED\nCould not write to standard output: ");
  (void)WriteFully(2, reason);
  (void)WriteFully(2, "\n\n");
  return 1;
}

}  // namespace

void Exit(int status) {
  FlushStandardStreams();
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(StatusAfterStandardOutput(status));
}

void PrintAndExit(std::string_view message, int status) {
  StandardOutput().flush();
  std::fflush(stdout);
  StandardError() << message << '\n';
  Exit(status);
}

}  // namespace wi::platform::os

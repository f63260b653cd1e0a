#pragma once
// Ending the process on purpose: both standard streams are flushed first.

#include <string_view>

namespace wi::platform::os {

[[noreturn]] void Exit(int status);

// Stops a set-up that cannot go on: standard output flushed, the message and
// a line feed on standard error, then Exit(status).
[[noreturn]] void PrintAndExit(std::string_view message, int status);

}  // namespace wi::platform::os

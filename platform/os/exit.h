#pragma once
// Ending the process on purpose: both standard streams are flushed first.

#include <string_view>

namespace wi::platform::os {

// Flushes the standard streams and ends the process with status. A run that
// would end with 0 although a write to standard output failed (other than for
// a reader that went away) ends with 1 instead, after "FAILED" and the reason
// on standard error; any other status is kept, and nothing is added to it.
[[noreturn]] void Exit(int status);

// Stops a set-up that cannot go on: standard output flushed, the message and
// a line feed on standard error, then Exit(status).
[[noreturn]] void PrintAndExit(std::string_view message, int status);

}  // namespace wi::platform::os

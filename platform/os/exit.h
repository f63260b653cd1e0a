#pragma once
// Ending the process on purpose: both standard streams are flushed first.

namespace wi::platform::os {

[[noreturn]] void Exit(int status);

}  // namespace wi::platform::os

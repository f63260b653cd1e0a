#pragma once
// The signals whose default action ends the process, as one set for the code
// that cleans up before such an end and for the code that holds them back.
// POSIX only.

#include <signal.h>

namespace wi::platform::os {

// Every signal whose default action ends the process (with or without a core
// dump) and that a handler can catch: SIGKILL and SIGSTOP are not among them,
// the real-time signals are.
const sigset_t& EndingSignals();

}  // namespace wi::platform::os

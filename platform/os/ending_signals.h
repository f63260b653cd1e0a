#pragma once
// The signals whose default action ends the process: the set whose handler
// cleans up before such an end, and the part of it that may be held back.
// POSIX only.

#include <signal.h>

namespace wi::platform::os {

// Every signal whose default action ends the process (with or without a core
// dump) and that a handler can catch: SIGKILL and SIGSTOP are not among them,
// the real-time signals are.
const sigset_t& EndingSignals();

// EndingSignals less those a fault raises (SIGSEGV, SIGBUS, SIGILL, SIGFPE,
// SIGTRAP, SIGSYS): a fault while its signal is blocked ends the process at
// once, without the handler's clean-up or a sanitizer's report.
const sigset_t& HeldBackSignals();

}  // namespace wi::platform::os

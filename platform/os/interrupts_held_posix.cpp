/*
 * Blocks signals in the calling thread and later restores the saved mask, so nested holds end with
 * the outermost.
 */
#include <pthread.h>

#include "platform/os/ending_signals.h"
#include "platform/os/interrupts_held.h"

namespace wi::platform::os {

InterruptsHeld::InterruptsHeld() {
  sigemptyset(&previous_);
  ::pthread_sigmask(SIG_BLOCK, &HeldBackSignals(), &previous_);
}

InterruptsHeld::~InterruptsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace wi::platform::os

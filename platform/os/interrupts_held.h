#pragma once
// Interrupts held back across a few steps that must not be parted: while an
// InterruptsHeld lives, a signal whose default action ends the process (one of
// EndingSignals, the set whose handler removes temporary files) sent to the
// calling thread waits, and arrives when it ends. A temporary file is created
// and registered for removal (and put in place and forgotten) under one, so
// that no signal can end the process between the two steps with the file left
// behind. Signals that a fault raises are not held (HeldBackSignals): they
// reach the handler at once.

#include <signal.h>

namespace wi::platform::os {

class InterruptsHeld {
 public:
  InterruptsHeld();
  ~InterruptsHeld();
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace wi::platform::os

#pragma once
// The processor time of the calling thread: growth tests measure with it, so
// that a run the machine's other work keeps waiting is not charged for the wait.

#include <time.h>

namespace wi::tests::support {

inline double ThreadSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace wi::tests::support

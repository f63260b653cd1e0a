/*
 * Keeps one errno in an atomic that is set at most once and never cleared.
 */
#include "platform/os/standard_output_failure.h"

#include <atomic>
#include <cerrno>

namespace wi::platform::os {
namespace {

std::atomic<int> first_failure{0};

}  // namespace

void NoteStandardOutputFailure(int failure) {
  if (failure == 0 || failure == EPIPE) return;
  int none = 0;
  // Succeeds only from 0: EIO after ENOSPC leaves ENOSPC.
  first_failure.compare_exchange_strong(none, failure);
}

int StandardOutputFailure() { return first_failure.load(); }

}  // namespace wi::platform::os

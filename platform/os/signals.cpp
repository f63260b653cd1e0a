#include "platform/os/signals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>

#include "platform/os/ending_signals.h"
#include "platform/os/once.h"

namespace wi::platform::os {
namespace {

// The registry is read by the signal handler, so it is a fixed array of
// paths whose slots are claimed and released with atomic flags.
constexpr int kSlots = 8;

// A slot is claimed, filled and then armed; only armed slots are read by the
// handler, so it never sees a path half written.
struct Slot {
  std::atomic<bool> claimed{false};
  std::atomic<bool> armed{false};
  char path[PATH_MAX] = {};
};

Slot slots[kSlots];

void RemoveAndEnd(int signal_number) {
  for (Slot& slot : slots) {
    if (slot.armed.load()) ::unlink(slot.path);
  }
  // End the process by the same signal, so the parent sees what happened.
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// Only signals left at their default action get the handler: one the process
// ignores stays ignored, and one another part installed a handler for (a
// sanitizer's, a debugger's) keeps it. While the handler runs, every other
// ending signal waits, so none can end the process before the files are gone;
// those a fault raises do not, since blocked they would end it at once.
void InstallEndingHandlers() {
  const sigset_t& ending = EndingSignals();
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (sigismember(&ending, signal_number) != 1) continue;
    struct sigaction current {};
    if (::sigaction(signal_number, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0 ||
        current.sa_handler != SIG_DFL) {
      continue;
    }
    struct sigaction handler {};
    handler.sa_handler = &RemoveAndEnd;
    handler.sa_mask = HeldBackSignals();
    ::sigaction(signal_number, &handler, nullptr);
  }
}

}  // namespace

void IgnoreWriteSignals() {
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
}

bool RegisterTemporaryFile(std::string_view path) {
  static Once installed;
  installed.Call(InstallEndingHandlers);
  if (path.size() >= PATH_MAX) return false;
  for (Slot& slot : slots) {
    bool expected = false;
    if (!slot.claimed.compare_exchange_strong(expected, true)) continue;
    std::memcpy(slot.path, path.data(), path.size());
    slot.path[path.size()] = '\0';
    slot.armed.store(true);
    return true;
  }
  return false;
}

void ForgetTemporaryFile(std::string_view path) {
  for (Slot& slot : slots) {
    if (slot.armed.load() && std::string_view(slot.path) == path) {
      slot.armed.store(false);
      slot.claimed.store(false);
      return;
    }
  }
}

}  // namespace wi::platform::os

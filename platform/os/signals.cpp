#include "platform/os/signals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>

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

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

void RemoveAndEnd(int signal_number) {
  for (Slot& slot : slots) {
    if (slot.armed.load()) ::unlink(slot.path);
  }
  // End the process by the same signal, so the parent sees what happened.
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

void InstallInterruptHandlers() {
  for (const int signal_number : kInterrupts) {
    struct sigaction current {};
    if (::sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction handler {};
    handler.sa_handler = &RemoveAndEnd;
    sigemptyset(&handler.sa_mask);
    for (const int other : kInterrupts) sigaddset(&handler.sa_mask, other);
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
  installed.Call(InstallInterruptHandlers);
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

// Windows has no SIGPIPE or SIGXFSZ: a failed write already comes back as an
// error. An interrupt arrives as a console control event on a thread of its
// own; the handler removes the registered files and lets the default handling
// end the process. A file still open is removed when its last handle closes,
// which the end of the process does: the files' writers share them for deletion.
#include <windows.h>

#include <atomic>
#include <string>

#include "platform/os/once.h"
#include "platform/os/signals.h"
#include "platform/os/wide_text_windows.h"

namespace wi::platform::os {
namespace {

constexpr int kSlots = 8;

struct Slot {
  std::atomic<bool> claimed{false};
  std::atomic<bool> armed{false};
  std::wstring path;
  std::string utf8;
};

Slot slots[kSlots];

BOOL WINAPI RemoveOnInterrupt(DWORD) {
  for (Slot& slot : slots) {
    if (!slot.armed.load() || DeleteFileW(slot.path.c_str())) continue;
    // A read-only file cannot be deleted; the file is the process's own.
    if (GetLastError() == ERROR_ACCESS_DENIED && SetFileAttributesW(slot.path.c_str(), FILE_ATTRIBUTE_NORMAL)) {
      DeleteFileW(slot.path.c_str());
    }
  }
  return FALSE;  // the next handler, in the end the default one, ends the process
}

}  // namespace

void IgnoreWriteSignals() {}

bool RegisterTemporaryFile(std::string_view path) {
  static Once installed;
  installed.Call([] { SetConsoleCtrlHandler(RemoveOnInterrupt, TRUE); });
  // Made before a slot is claimed: running out of memory leaves every slot free.
  std::wstring wide = Widen(path);
  std::string utf8(path);
  for (Slot& slot : slots) {
    bool expected = false;
    if (!slot.claimed.compare_exchange_strong(expected, true)) continue;
    slot.path = std::move(wide);
    slot.utf8 = std::move(utf8);
    slot.armed.store(true);
    return true;
  }
  return false;
}

void ForgetTemporaryFile(std::string_view path) {
  for (Slot& slot : slots) {
    if (slot.armed.load() && slot.utf8 == path) {
      slot.armed.store(false);
      slot.claimed.store(false);
      return;
    }
  }
}

}  // namespace wi::platform::os

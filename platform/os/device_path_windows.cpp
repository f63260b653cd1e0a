#include "platform/os/device_path_windows.h"

#include <windows.h>

#include "platform/os/wide_text_windows.h"
#include "platform/os/windows_path.h"

namespace wi::platform::os {

bool ReachesPipeOrDevice(const std::wstring& path) {
  if (windows_path::NamesPipeOrDevice(Narrow(path))) return true;
  std::wstring full(MAX_PATH, L'\0');
  DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length >= full.size()) {
    full.resize(length);
    length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  }
  // A path the system cannot make full is no disk file it could open either.
  if (length == 0 || length >= full.size()) return true;
  full.resize(length);
  return windows_path::NamesPipeOrDevice(Narrow(full));
}

}  // namespace wi::platform::os

// Environment variables on Windows: names and values go through the wide C
// run-time functions, so UTF-8 text survives and std::getenv (the C run
// time's narrow copy) sees every change too.
#include <cstdlib>

#include "platform/os/env_system.h"
#include "platform/os/wide_text_windows.h"

namespace wi::platform::os::env_system {

std::optional<std::string> Lookup(std::string_view name) {
  const wchar_t* value = _wgetenv(Widen(name).c_str());
  if (value == nullptr) return std::nullopt;
  return Narrow(value);
}

// Windows cannot hold a variable set to the empty text: it is removed instead.
int Set(std::string_view name, std::string_view value) { return _wputenv_s(Widen(name).c_str(), Widen(value).c_str()); }

int Unset(std::string_view name) { return _wputenv_s(Widen(name).c_str(), L""); }

}  // namespace wi::platform::os::env_system

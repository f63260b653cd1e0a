// Environment variables on Windows: names and values go through the wide C
// run-time functions, so UTF-8 text survives and std::getenv (the C run
// time's narrow copy) sees every change too.
#include "platform/os/env.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/os/wide_text_windows.h"

namespace wi::platform::os {
namespace {

bool ValidName(std::string_view name) {
  return !name.empty() && name.find('=') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

error EnvError(std::string_view op, std::string_view name, std::string_view why) {
  return errors::New(std::string(op) + " " + std::string(name) + ": " + std::string(why));
}

}  // namespace

std::string Getenv(std::string_view name) { return LookupEnv(name).value_or(std::string()); }

std::optional<std::string> LookupEnv(std::string_view name) {
  if (!ValidName(name)) return std::nullopt;
  const wchar_t* value = _wgetenv(Widen(name).c_str());
  if (value == nullptr) return std::nullopt;
  return Narrow(value);
}

error Setenv(std::string_view name, std::string_view value) {
  if (!ValidName(name)) return EnvError("setenv", name, "invalid argument");
  if (value.find('\0') != std::string_view::npos) return EnvError("setenv", name, "invalid argument");
  // Windows cannot hold a variable set to the empty text: it is removed instead.
  if (const errno_t code = _wputenv_s(Widen(name).c_str(), Widen(value).c_str()); code != 0) {
    return EnvError("setenv", name, std::strerror(code));
  }
  return nullptr;
}

error Unsetenv(std::string_view name) {
  if (!ValidName(name)) return EnvError("unsetenv", name, "invalid argument");
  if (const errno_t code = _wputenv_s(Widen(name).c_str(), L""); code != 0) {
    return EnvError("unsetenv", name, std::strerror(code));
  }
  return nullptr;
}

}  // namespace wi::platform::os

/*
 * Copies each view into a std::string first, since the C functions need a closing NUL that a view
 * may lack.
 */
#include <cerrno>
#include <cstdlib>

#include "platform/os/env_system.h"

namespace wi::platform::os::env_system {

std::optional<std::string> Lookup(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  // Copied out, as a later setenv or unsetenv may invalidate getenv's pointer.
  return std::string(value);
}

int Set(std::string_view name, std::string_view value) {
  return ::setenv(std::string(name).c_str(), std::string(value).c_str(), 1) == 0 ? 0 : errno;
}

int Unset(std::string_view name) { return ::unsetenv(std::string(name).c_str()) == 0 ? 0 : errno; }

}  // namespace wi::platform::os::env_system

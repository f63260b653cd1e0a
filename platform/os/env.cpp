/*
 * Checks names and values, passes them to env_system and turns its errno codes into errors such as
 * "setenv NAME: reason". A malformed name counts as unset when read, but is an error when set or
 * removed.
 */
#include "platform/os/env.h"

#include <cstring>

#include "platform/os/env_system.h"

namespace wi::platform::os {
namespace {

// A NUL would end the name early once it is a C string: "A\0B" would reach the variable A.
bool ValidName(std::string_view name) {
  return !name.empty() && name.find('=') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

error EnvError(std::string_view op, std::string_view name, std::string_view why) {
  return errors::New(std::string(op) + " " + std::string(name) + ": " + std::string(why));
}

}  // namespace

std::string Getenv(std::string_view name) { return LookupEnv(name).value_or(std::string()); }

std::optional<std::string> LookupEnv(std::string_view name) {
  if (!ValidName(name)) return std::nullopt;
  return env_system::Lookup(name);
}

error Setenv(std::string_view name, std::string_view value) {
  if (!ValidName(name)) return EnvError("setenv", name, "invalid argument");
  // The system would store only the part before the NUL and report success. An empty value passes.
  if (value.find('\0') != std::string_view::npos) return EnvError("setenv", name, "invalid argument");
  if (const int code = env_system::Set(name, value); code != 0) return EnvError("setenv", name, std::strerror(code));
  return nullptr;
}

error Unsetenv(std::string_view name) {
  if (!ValidName(name)) return EnvError("unsetenv", name, "invalid argument");
  if (const int code = env_system::Unset(name); code != 0) return EnvError("unsetenv", name, std::strerror(code));
  return nullptr;
}

}  // namespace wi::platform::os

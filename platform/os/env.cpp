#include "platform/os/env.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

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
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

error Setenv(std::string_view name, std::string_view value) {
  if (!ValidName(name)) return EnvError("setenv", name, "invalid argument");
  if (value.find('\0') != std::string_view::npos) return EnvError("setenv", name, "invalid argument");
  if (::setenv(std::string(name).c_str(), std::string(value).c_str(), 1) != 0) {
    return EnvError("setenv", name, std::strerror(errno));
  }
  return nullptr;
}

error Unsetenv(std::string_view name) {
  if (!ValidName(name)) return EnvError("unsetenv", name, "invalid argument");
  if (::unsetenv(std::string(name).c_str()) != 0) return EnvError("unsetenv", name, std::strerror(errno));
  return nullptr;
}

}  // namespace wi::platform::os

/*
 * Reads and writes one setting through its list of environment variables.
 */
#include "sdk/ostrix/env.h"

#include "platform/os/env.h"

namespace wi::sdk::ostrix {

std::string Env::Get() const {
  for (std::string_view name : names()) {
    std::string value = platform::os::Getenv(name);
    // A variable set to an empty value counts as unset, so the next name is tried.
    if (!value.empty()) return value;
  }
  return std::string();
}

error Env::Set(std::string_view value) const {
  for (std::string_view name : names()) {
    // Names set before a failure keep the new value.
    if (error err = platform::os::Setenv(name, value)) return err;
  }
  return nullptr;
}

}  // namespace wi::sdk::ostrix

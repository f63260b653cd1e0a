#pragma once
// The system's side of the environment functions of env.h: names and values
// are checked by the caller (no "=" or NUL in a name, no NUL in a value).

#include <optional>
#include <string>
#include <string_view>

namespace wi::platform::os::env_system {

std::optional<std::string> Lookup(std::string_view name);

// 0 or the errno value the system failed with.
int Set(std::string_view name, std::string_view value);
int Unset(std::string_view name);

}  // namespace wi::platform::os::env_system

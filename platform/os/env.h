#pragma once
// Environment variables. An unset variable and one set to the empty text are
// told apart only by LookupEnv.

#include <optional>
#include <string>
#include <string_view>

#include "platform/errors/error.h"

namespace wi::platform::os {

// The variable's value, or the empty text when it is unset.
std::string Getenv(std::string_view name);

// The variable's value, or nothing when it is unset.
std::optional<std::string> LookupEnv(std::string_view name);

// Sets the variable (overwriting it); a name with "=" or NUL is refused.
error Setenv(std::string_view name, std::string_view value);

// Removes the variable; removing an unset variable is no error.
error Unsetenv(std::string_view name);

}  // namespace wi::platform::os

/*
 * Returns nullopt unconditionally, which callers can tell from an empty name.
 */
#include "platform/os/user_locale.h"

namespace wi::platform::os {

std::optional<std::string> WindowsUserLocaleName() { return std::nullopt; }

}  // namespace wi::platform::os

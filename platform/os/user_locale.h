#pragma once
// The user's locale as Windows keeps it.

#include <optional>
#include <string>

namespace wi::platform::os {

// The user's default locale name on Windows (GetUserDefaultLocaleName: "de-DE",
// "zh-Hant-TW"; empty for the invariant locale). Nothing on other systems,
// whose locale is told by the environment.
std::optional<std::string> WindowsUserLocaleName();

}  // namespace wi::platform::os

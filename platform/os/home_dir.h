#pragma once
// The user's home folder as the operating system gives it.

#include <functional>
#include <string>
#include <string_view>

namespace wi::platform::os {

// Reads one environment variable; the empty text when it is unset.
using EnvLookup = std::function<std::string(std::string_view)>;

// The home folder of this platform: on POSIX the value of HOME (possibly
// empty); on Windows the rule of WindowsHomeDir over the process environment.
std::string HomeDir();

// The Windows rule: HOMEDRIVE followed directly by HOMEPATH when that is not
// empty, else USERPROFILE (possibly empty). Pure, so it is tested everywhere.
std::string WindowsHomeDir(const EnvLookup& getenv);

}  // namespace wi::platform::os

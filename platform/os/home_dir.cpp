/*
 * Builds the home folder's path from environment variables alone and returns it as found, without
 * checking that such a folder exists.
 */
#include "platform/os/home_dir.h"

#include "platform/os/env.h"

namespace wi::platform::os {

std::string WindowsHomeDir(const EnvLookup& getenv) {
  std::string home = getenv("HOMEDRIVE") + getenv("HOMEPATH");
  if (!home.empty()) return home;
  return getenv("USERPROFILE");
}

std::string HomeDir() {
#ifdef _WIN32
  return WindowsHomeDir([](std::string_view name) { return Getenv(name); });
#else
  return Getenv("HOME");
#endif
}

}  // namespace wi::platform::os

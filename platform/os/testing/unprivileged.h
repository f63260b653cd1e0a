#pragma once
// For tests of permission checks, which do not bind root: run as root (as CI
// does), the calling process hands the given paths to the user "nobody" and
// becomes that user. Call it only in a child process, such as the statement
// of a death test: there is no way back.

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

namespace wi::platform::os::testing {

// Whether the process now runs without root's rights over files.
inline bool BecomeUnprivileged(std::initializer_list<std::string> own_paths = {}) {
  if (::geteuid() != 0) return true;
  const struct passwd* nobody = ::getpwnam("nobody");
  const uid_t uid = nobody != nullptr ? nobody->pw_uid : 65534;
  const gid_t gid = nobody != nullptr ? nobody->pw_gid : 65534;
  for (const std::string& path : own_paths) {
    std::error_code ec;
    if (::chown(path.c_str(), uid, gid) != 0) return false;
    for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (::lchown(it->path().c_str(), uid, gid) != 0) return false;
    }
  }
  return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 && ::geteuid() != 0;
}

}  // namespace wi::platform::os::testing

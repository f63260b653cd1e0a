#pragma once
// Opening a file for appending, as log files are.

#include <sys/types.h>

#include <string>

namespace wi::platform::os {

// Opens the file for reading and appending, creating it with the mode (less
// the umask) when it does not exist; the descriptor is not inherited by child
// processes and writes bytes unchanged. -1 with errno set on failure.
int OpenAppendFile(const std::string& path, mode_t mode);

}  // namespace wi::platform::os

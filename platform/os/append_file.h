#pragma once
// Opening a file for appending, as log files are.

#include <sys/types.h>

#include <string>

namespace wi::platform::os {

// Opens the file for appending only, never for reading, creating it with the
// mode (less the umask) when it does not exist; a symbolic link is followed,
// also one to a file not made yet. The open does not wait: a FIFO that nobody
// reads fails with ENXIO instead of blocking. Once open, writes wait as they do
// into any pipe, so a slow reader gets every byte, and a reader that goes away
// makes them fail (EPIPE where SIGPIPE is ignored). A terminal does not become
// the controlling terminal; the descriptor is not inherited by child processes
// and writes bytes unchanged. -1 with errno set on failure.
int OpenAppendFile(const std::string& path, mode_t mode);

// The same, telling in created whether this open made the file (false on
// failure and for a pipe or a device, which are never made).
int OpenAppendFile(const std::string& path, mode_t mode, bool& created);

}  // namespace wi::platform::os

#pragma once
// Files and folders. Errors carry the operation, the path and the system's
// reason; IsNotExist and IsExist recognise the two kinds callers act on.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/errors/error.h"
#include "platform/os/path_error.h"

namespace wi::platform::os {

// True when the status of the path can be had (a file, a folder, anything).
bool Exists(std::string_view path);

// The largest file ReadFile reads by default: far above any configuration
// file (a few kilobytes), and a bound on what a file that keeps growing
// while it is read can take.
inline constexpr std::size_t kMaxReadFileSize = std::size_t{512} << 20;

// The whole content of a regular file of at most max_size bytes; a symbolic
// link is followed. The file is opened without blocking (a FIFO does not wait
// for a writer) and its kind checked before anything is read. Anything but a
// regular file fails ("Not a regular file"), and so does a file larger than
// max_size, also one that grows past it while being read ("File too large");
// the error names the path.
Result<std::string> ReadFile(std::string_view path, std::size_t max_size = kMaxReadFileSize);

// Creates the folder and every missing parent with the mode (less the
// process's umask); existing folders are left as they are.
error MkdirAll(std::string_view path, mode_t mode);

// Replaces the file's content without a moment in which it is truncated:
// the bytes go to a new file in the same folder, are flushed to the disk and
// then renamed over the path. An existing file keeps its mode (and, where
// allowed, its owner); a new one gets new_mode less the umask. A symbolic link
// is followed, so the file it names is replaced and the link stays. Anything
// but a regular file in its place (a folder, a FIFO, a device) is never
// replaced. On any failure the old file is left as it was.
error WriteFileAtomic(std::string_view path, std::string_view bytes, mode_t new_mode);

// Creates a file that must not exist yet, holding the bytes in full or not at
// all. If the path exists already the error satisfies IsExist and the
// existing file is untouched.
error CreateFileExclusive(std::string_view path, std::string_view bytes, mode_t mode);

// Removes the file (a symbolic link itself, not what it names); never a
// folder.
error RemoveFile(std::string_view path);

}  // namespace wi::platform::os

#include "platform/os/append_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace wi::platform::os {
namespace {

// Write-only: a process that held a reading end of its own pipe or FIFO
// would fill it and wait for good once its real reader had gone.
constexpr int kFlags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// An existing file first; a missing one is made exclusively, so that the open
// knows it made the file. O_EXCL fails on a link to a file not made yet: such
// a link is followed and its file made as any missing file.
int OpenOrCreate(const std::string& path, mode_t mode, bool& created) {
  int fd = ::open(path.c_str(), kFlags);
  if (fd >= 0 || errno != ENOENT) return fd;
  fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, mode);
  if (fd >= 0) {
    created = true;
    return fd;
  }
  if (errno != EEXIST) return -1;
  // A link to a file not made yet, or a file another process made meanwhile.
  fd = ::open(path.c_str(), kFlags);
  if (fd >= 0 || errno != ENOENT) return fd;
  fd = ::open(path.c_str(), kFlags | O_CREAT, mode);
  created = fd >= 0;
  return fd;
}

}  // namespace

int OpenAppendFile(const std::string& path, mode_t mode) {
  bool created = false;
  return OpenAppendFile(path, mode, created);
}

int OpenAppendFile(const std::string& path, mode_t mode, bool& created) {
  created = false;
  const int fd = OpenOrCreate(path, mode, created);
  if (fd < 0) return -1;
  // O_NONBLOCK served the open alone; writes into a FIFO that is read wait for
  // room instead of failing with EAGAIN.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int failure = errno;
    ::close(fd);
    errno = failure;
    created = false;
    return -1;
  }
  return fd;
}

}  // namespace wi::platform::os

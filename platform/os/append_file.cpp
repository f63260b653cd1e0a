#include "platform/os/append_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace wi::platform::os {

int OpenAppendFile(const std::string& path, mode_t mode) {
  // Write-only: a process that held a reading end of its own pipe or FIFO
  // would fill it and wait for good once its real reader had gone.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode);
  if (fd < 0) return -1;
  // O_NONBLOCK served the open alone; writes into a FIFO that is read wait for
  // room instead of failing with EAGAIN.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int failure = errno;
    ::close(fd);
    errno = failure;
    return -1;
  }
  return fd;
}

}  // namespace wi::platform::os

#include "platform/os/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace wi::platform::os {

void KeepStandardDescriptorsTaken() {
  const struct {
    int fd;
    int flags;
  } streams[] = {{0, O_WRONLY}, {1, O_RDONLY}, {2, O_RDONLY}};
  for (const auto& stream : streams) {
    if (::fcntl(stream.fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // The lowest free number: the lower ones are open by now.
    const int fd = ::open("/dev/null", stream.flags | O_NOCTTY);
    if (fd >= 0 && fd != stream.fd) ::close(fd);
  }
}

}  // namespace wi::platform::os

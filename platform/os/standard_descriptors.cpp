#include "platform/os/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace wi::platform::os {
namespace {

int OpenNullDevice(int flags) { return ::open("/dev/null", flags); }

// A descriptor that no read or write reaches: the root folder as a bare path
// (O_PATH) refuses both with EBADF; opened for reading, it refuses a read
// with EISDIR and a write with EBADF.
int OpenUnreachable() {
#ifdef O_PATH
  return ::open("/", O_PATH | O_DIRECTORY);
#else
  return ::open("/", O_RDONLY | O_DIRECTORY | O_NOCTTY);
#endif
}

}  // namespace

void KeepStandardDescriptorsTaken() { KeepStandardDescriptorsTaken(&OpenNullDevice); }

void KeepStandardDescriptorsTaken(NullDeviceOpen open_null_device) {
  const struct {
    int fd;
    int flags;
  } streams[] = {{0, O_WRONLY}, {1, O_RDONLY}, {2, O_RDONLY}};
  for (const auto& stream : streams) {
    if (::fcntl(stream.fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // The lowest free number: the lower ones are open by now.
    int fd = open_null_device(stream.flags | O_NOCTTY);
    if (fd < 0) fd = OpenUnreachable();
    if (fd >= 0 && fd != stream.fd) ::close(fd);
  }
}

}  // namespace wi::platform::os

// Windows descriptors do not report EAGAIN (a pipe waits for room unless made
// non-blocking by its own end), so the loop only resumes partial writes.
#include <io.h>

#include <cerrno>

#include "platform/os/write_fully.h"

namespace wi::platform::os {

int WriteFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const unsigned chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<unsigned>(bytes.size());
    const int written = ::_write(fd, bytes.data(), chunk);
    if (written < 0) return errno;
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace wi::platform::os

#include "platform/os/write_fully.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/standard_output_failure.h"

namespace wi::platform::os {
namespace {

// Waits until the descriptor can take more bytes, or reports a state in which
// it never will; the next write then tells the reason.
int WaitUntilWritable(int fd) {
  while (true) {
    pollfd ready{fd, POLLOUT, 0};
    const int n = ::poll(&ready, 1, -1);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if ((ready.revents & POLLNVAL) != 0) return EBADF;
    return 0;
  }
}

int WriteEveryByte(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
      if (const int failure = WaitUntilWritable(fd)) return failure;
      continue;
    }
    if (written == 0) return EIO;  // nothing taken: waiting would never end
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

int WriteFully(int fd, std::string_view bytes) {
  const int failure = WriteEveryByte(fd, bytes);
  // Kept for the end of the run, which turns it into the exit status.
  if (fd == STDOUT_FILENO) NoteStandardOutputFailure(failure);
  return failure;
}

}  // namespace wi::platform::os

// Windows descriptors do not report EAGAIN (a pipe waits for room unless made
// non-blocking by its own end), so the loop only resumes partial writes.
#include <windows.h>
#include <io.h>

#include <cerrno>

#include "platform/os/standard_output_failure.h"
#include "platform/os/write_fully.h"

namespace wi::platform::os {
namespace {

// The errno of a failed _write. A pipe whose reader went away may come back
// as another errno (EINVAL for a code the C library does not map) with one of
// the system's pipe codes behind it; that is EPIPE, as on POSIX.
int FailureOfWrite() {
  const int failure = errno;
  switch (GetLastError()) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED: return EPIPE;
    default: return failure;
  }
}

int WriteEveryByte(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const unsigned chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<unsigned>(bytes.size());
    SetLastError(ERROR_SUCCESS);  // a code left from before is no reason of this write
    const int written = ::_write(fd, bytes.data(), chunk);
    if (written < 0) return FailureOfWrite();
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

int WriteFully(int fd, std::string_view bytes) {
  const int failure = WriteEveryByte(fd, bytes);
  // Kept for the end of the run, which turns it into the exit status.
  if (fd == 1) NoteStandardOutputFailure(failure);
  return failure;
}

}  // namespace wi::platform::os

/*
 * Turns the results of the system's read call into the Reader contract: a byte count, the
 * end-of-input error, or an error with the system's reason.
 */
#include "platform/io/file_descriptor_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace wi::platform::io {

Result<std::size_t> FileDescriptorReader::Read(std::span<char> buffer) {
  // Without this, a zero-byte read would return 0 and be taken for the end of input.
  if (buffer.empty()) return 0;
  for (;;) {
    const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
    if (got > 0) return static_cast<std::size_t>(got);
    if (got == 0) return errors::Fail(EndOfInput());
    // A signal arrived before any byte was read, so the call is simply repeated.
    if (errno == EINTR) continue;
    return errors::Fail(std::string("read: ") + std::strerror(errno));
  }
}

}  // namespace wi::platform::io

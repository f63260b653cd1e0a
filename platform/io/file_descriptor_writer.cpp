#include "platform/io/file_descriptor_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace wi::platform::io {

error FileDescriptorWriter::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errors::New(std::string("write: ") + std::strerror(errno));
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return nullptr;
}

}  // namespace wi::platform::io

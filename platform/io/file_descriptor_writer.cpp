/*
 * Passes the bytes to os::WriteFully and turns a nonzero result, used as an errno value, into a
 * "write: " error; zero means success.
 */
#include "platform/io/file_descriptor_writer.h"

#include <cstring>
#include <string>

#include "platform/os/write_fully.h"

namespace wi::platform::io {

error FileDescriptorWriter::Write(std::string_view bytes) {
  if (const int failure = os::WriteFully(fd_, bytes)) {
    return errors::New(std::string("write: ") + std::strerror(failure));
  }
  return nullptr;
}

}  // namespace wi::platform::io

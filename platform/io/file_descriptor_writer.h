#pragma once
// A Writer over an open file descriptor that it does not own. Every byte is
// written (os::WriteFully), also into a stream that would block; a failed
// write is an error with the system's reason.

#include "platform/io/writer.h"

namespace wi::platform::io {

class FileDescriptorWriter final : public Writer {
 public:
  explicit FileDescriptorWriter(int fd) : fd_(fd) {}
  error Write(std::string_view bytes) override;
  int FileDescriptor() const override { return fd_; }

 private:
  int fd_;
};

}  // namespace wi::platform::io

#pragma once
// An unbuffered Reader over an open file descriptor that it does not own. Unbuffered, so that a
// line read from it leaves the rest of the input to whoever reads next (a password read included).

#include "platform/io/reader.h"

namespace wi::platform::io {

class FileDescriptorReader final : public Reader {
 public:
  explicit FileDescriptorReader(int fd) : fd_(fd) {}
  Result<std::size_t> Read(std::span<char> buffer) override;
  int FileDescriptor() const override { return fd_; }

 private:
  int fd_;
};

}  // namespace wi::platform::io

#include "platform/os/standard_streams.h"

#include <atomic>
#include <cstdio>
#include <streambuf>

#include "platform/os/write_fully.h"

namespace wi::platform::os {
namespace {

// A stream buffer that keeps nothing: each write goes to the descriptor at
// once through WriteFully, after whatever the C stream still holds, so the
// bytes keep the order in which they were written either way. A failed
// write fails the stream.
class DescriptorBuffer final : public std::streambuf {
 public:
  DescriptorBuffer(std::FILE* file, int fd) : file_(file), fd_(fd) {}

 protected:
  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    std::fflush(file_);
    if (WriteFully(fd_, std::string_view(bytes, static_cast<std::size_t>(count))) != 0) return 0;
    return count;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }
  int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

 private:
  std::FILE* file_;
  int fd_;
};

struct DescriptorStream {
  DescriptorStream(std::FILE* file, int fd) : buffer(file, fd), stream(&buffer) {}
  DescriptorBuffer buffer;
  std::ostream stream;
};

std::atomic<std::ostream*> made_output{nullptr};
std::atomic<std::ostream*> made_error{nullptr};

}  // namespace

std::ostream& StandardOutput() {
  // Never destroyed, like std::cout: writes during exit still work.
  static DescriptorStream& output = *new DescriptorStream(stdout, 1);
  made_output.store(&output.stream);
  return output.stream;
}

std::ostream& StandardError() {
  static DescriptorStream& error = []() -> DescriptorStream& {
    auto* made = new DescriptorStream(stderr, 2);
    made->stream.setf(std::ios_base::unitbuf);
    made->stream.tie(&StandardOutput());
    return *made;
  }();
  made_error.store(&error.stream);
  return error.stream;
}

void FlushStandardStreams() {
  if (std::ostream* output = made_output.load()) output->flush();
  if (std::ostream* error = made_error.load()) error->flush();
}

}  // namespace wi::platform::os

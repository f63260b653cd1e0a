#pragma once
// The colour-capable writer over a standard stream. On POSIX terminals interpret the ANSI
// sequences themselves, so the bytes, escape sequences included, pass through unchanged; the
// Windows side turns them into console attributes when the stream is a console.

#include "platform/io/writer.h"
#include "platform/term/console_stream.h"

namespace wi::sdk::ostrix::terminal {

class ConsoleWriter final : public platform::io::Writer {
 public:
  explicit ConsoleWriter(int fd) : stream_(fd) {}
  error Write(std::string_view bytes) override { return stream_.Write(bytes); }
  int FileDescriptor() const override { return stream_.FileDescriptor(); }

 private:
  platform::term::ConsoleStream stream_;
};

}  // namespace wi::sdk::ostrix::terminal

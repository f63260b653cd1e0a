#pragma once
// The writer of a standard stream that shows ANSI colour sequences as colours.
// POSIX terminals interpret the sequences themselves, so there the bytes pass
// through unchanged. A Windows console is switched to virtual-terminal
// processing where it has it; where not, the SGR sequences become console text
// attributes (SgrTranslator) and the reset restores the attributes the console
// had when the writer was made. Text to a Windows console is written as UTF-16,
// so UTF-8 shows right whatever the console's code page.

#include <memory>

#include "platform/io/file_descriptor_writer.h"
#include "platform/io/writer.h"

namespace wi::platform::term {

class ConsoleStream final : public io::Writer {
 public:
  explicit ConsoleStream(int fd);
  ~ConsoleStream() override;
  ConsoleStream(const ConsoleStream&) = delete;
  ConsoleStream& operator=(const ConsoleStream&) = delete;

  error Write(std::string_view bytes) override;
  int FileDescriptor() const override { return stream_.FileDescriptor(); }

 private:
  struct Console;
  // Set when the stream is a console that needs the system's own calls.
  std::unique_ptr<Console> console_;
  io::FileDescriptorWriter stream_;
};

}  // namespace wi::platform::term

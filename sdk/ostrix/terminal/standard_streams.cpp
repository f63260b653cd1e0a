/*
 * Gives the process one shared writer for standard output, one for standard error and one reader
 * for standard input, created on the first call; callers borrow them and must not delete them.
 */
#include "sdk/ostrix/terminal/standard_streams.h"

#include "platform/io/file_descriptor_reader.h"
#include "sdk/ostrix/terminal/console_writer.h"

namespace wi::sdk::ostrix::terminal {

platform::io::Writer& StdoutWriter() {
  static auto* const writer = new ConsoleWriter(1);  // never destroyed: usable until the process ends
  return *writer;
}

platform::io::Writer& StderrWriter() {
  static auto* const writer = new ConsoleWriter(2);
  return *writer;
}

platform::io::Reader& StdinReader() {
  static auto* const reader = new platform::io::FileDescriptorReader(0);
  return *reader;
}

}  // namespace wi::sdk::ostrix::terminal

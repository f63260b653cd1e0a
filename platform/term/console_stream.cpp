#include "platform/term/console_stream.h"

namespace wi::platform::term {

// POSIX terminals need nothing beyond the bytes.
struct ConsoleStream::Console {};

ConsoleStream::ConsoleStream(int fd) : stream_(fd) {}

ConsoleStream::~ConsoleStream() = default;

error ConsoleStream::Write(std::string_view bytes) { return stream_.Write(bytes); }

}  // namespace wi::platform::term

// The Windows console side over what is not a console: a pipe is no terminal,
// a password cannot be read from it without echo, and the colour writer passes
// its bytes through unchanged (escape sequences included).

#include <windows.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>

#include <string>

#include "platform/term/console_stream.h"
#include "platform/term/terminal.h"

namespace wi::platform::term {
namespace {

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() { EXPECT_EQ(_pipe(&read, 65536, _O_BINARY), 0); }
  ~Pipe() {
    if (read >= 0) _close(read);
    if (write >= 0) _close(write);
  }
  std::string Drain() {
    _close(write);
    write = -1;
    std::string bytes;
    char buffer[4096];
    for (int n; (n = _read(read, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
    return bytes;
  }
};

TEST(WindowsTerminal, APipeIsNoTerminal) {
  Pipe pipe;
  EXPECT_FALSE(IsTerminal(pipe.read));
  EXPECT_FALSE(IsTerminal(pipe.write));
  EXPECT_FALSE(IsTerminal(-1));
}

TEST(WindowsTerminal, APasswordIsNotReadFromAPipe) {
  Pipe pipe;
  ASSERT_EQ(_write(pipe.write, "secret\n", 7), 7);
  const auto read = ReadPassword(pipe.read, 130);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error()->Error().rfind("GetConsoleMode: ", 0), 0u) << read.error()->Error();
}

TEST(WindowsConsoleStream, BytesToAPipePassUnchanged) {
  Pipe pipe;
  {
    ConsoleStream stream(pipe.write);
    EXPECT_EQ(stream.FileDescriptor(), pipe.write);
    ASSERT_EQ(stream.Write("\x1b[31;1mFAILED\x1b[0m\nGr\xc3\xbc\xc3\x9f"
                           "e\n"),
              nullptr);
  }
  EXPECT_EQ(pipe.Drain(),
            "\x1b[31;1mFAILED\x1b[0m\nGr\xc3\xbc\xc3\x9f"
            "e\n");
}

}  // namespace
}  // namespace wi::platform::term

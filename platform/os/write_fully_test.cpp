#include "platform/os/write_fully.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "platform/os/testing/slow_pipe.h"

namespace wi::platform::os {
namespace {

// Many times what the pipe holds, in a pattern that shows a lost or doubled
// piece.
std::string Numbered(std::size_t lines) {
  std::string text;
  for (std::size_t i = 0; i < lines; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

// The parent's flag stays as it was: the descriptor is waited on, never made
// blocking.
TEST(WriteFully, WaitsForRoomInANonBlockingPipeAndLeavesItsFlags) {
  testing::SlowPipe pipe;
  ASSERT_TRUE(pipe.Ready());
  const std::string text = Numbered(20000);
  ASSERT_GT(text.size(), 20u * static_cast<std::size_t>(pipe.Capacity()));
  EXPECT_EQ(WriteFully(pipe.WriteEnd(), text), 0);
  EXPECT_NE(::fcntl(pipe.WriteEnd(), F_GETFL) & O_NONBLOCK, 0);
  const std::string read = pipe.Finish();
  EXPECT_EQ(read.size(), text.size());
  EXPECT_TRUE(read == text);
}

// A failure other than a full pipe is the write's errno, also when the reader
// goes away while the writer waits for room.
TEST(WriteFully, AFailedWriteGivesItsReason) {
  const auto previous = ::signal(SIGPIPE, SIG_IGN);
  int fds[2];
  ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
  ::close(fds[0]);
  EXPECT_EQ(WriteFully(fds[1], "x"), EPIPE);
  ::close(fds[1]);

  ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
  ASSERT_EQ(::fcntl(fds[1], F_SETFL, O_NONBLOCK), 0);
  std::thread goes_away([&] {
    ::usleep(50000);
    ::close(fds[0]);
  });
  EXPECT_EQ(WriteFully(fds[1], Numbered(100000)), EPIPE);
  goes_away.join();
  ::close(fds[1]);

  const int read_only = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(read_only, 0);
  EXPECT_EQ(WriteFully(read_only, "x"), EBADF);
  ::close(read_only);
  EXPECT_EQ(WriteFully(-1, "x"), EBADF);
  EXPECT_EQ(WriteFully(-1, ""), 0) << "nothing to write: nothing written";
  ::signal(SIGPIPE, previous);
}

}  // namespace
}  // namespace wi::platform::os

#include "platform/os/write_fully.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/standard_output_failure.h"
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

// What standard output is for one write.
enum class Output { kReaderGone, kFullDisk, kReadOnly, kWritable, kOtherDescriptorFull };

// Puts such a stream on descriptor 1 and writes a byte to it (or, for
// kOtherDescriptorFull, to another descriptor on a full disk).
void WriteOnce(Output output) {
  int fd = -1;
  switch (output) {
    case Output::kReaderGone: {
      int fds[2];
      if (::pipe(fds) != 0) std::_Exit(100);
      ::close(fds[0]);
      fd = fds[1];
      break;
    }
    case Output::kFullDisk:
    case Output::kOtherDescriptorFull: fd = ::open("/dev/full", O_WRONLY); break;
    case Output::kReadOnly: fd = ::open("/dev/null", O_RDONLY); break;
    case Output::kWritable: fd = ::open("/dev/null", O_WRONLY); break;
  }
  if (fd < 0) std::_Exit(100);
  if (output == Output::kOtherDescriptorFull) {
    (void)WriteFully(fd, "x");
  } else {
    if (::dup2(fd, STDOUT_FILENO) < 0) std::_Exit(100);
    (void)WriteFully(STDOUT_FILENO, "x");
  }
  ::close(fd);
}

// The first failed write to standard output is kept for the whole run: not
// EPIPE (a reader that went away), not a failure of another descriptor, and a
// later failure or success does not replace it. Each case runs in a child of
// its own, whose exit status is the kept errno.
TEST(WriteFullyDeathTest, KeepsTheFirstFailureOfStandardOutputOtherThanEpipe) {
  const struct {
    const char* what;
    std::vector<Output> writes;
    int kept;
  } cases[] = {
      {"no write", {}, 0},
      {"written", {Output::kWritable}, 0},
      {"reader gone", {Output::kReaderGone}, 0},
      {"reader gone, then a full disk", {Output::kReaderGone, Output::kFullDisk}, ENOSPC},
      {"a full disk, then a read-only stream", {Output::kFullDisk, Output::kReadOnly}, ENOSPC},
      {"a read-only stream, then a written byte", {Output::kReadOnly, Output::kWritable}, EBADF},
      {"another descriptor on a full disk", {Output::kOtherDescriptorFull}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(
        {
          ::signal(SIGPIPE, SIG_IGN);
          for (const Output output : c.writes) WriteOnce(output);
          std::_Exit(StandardOutputFailure());
        },
        ::testing::ExitedWithCode(c.kept), "");
  }
}

}  // namespace
}  // namespace wi::platform::os

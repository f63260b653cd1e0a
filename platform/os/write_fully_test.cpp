#include "platform/os/write_fully.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/standard_output_failure.h"
#include "platform/os/testing/slow_pipe.h"
#include "platform/os/testing/slow_reading.h"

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

// The handler runs of the interrupting signal; lock-free, so the handler may
// count them.
std::atomic<int> interrupts_handled{0};
static_assert(std::atomic<int>::is_always_lock_free);
void CountInterrupt(int) { interrupts_handled.fetch_add(1); }

// A signal whose handler was installed without SA_RESTART ends a write that
// waits for room with EINTR (a blocking pipe's write, or the wait for room in
// a non-blocking one), or cuts it short: the write is made again and every
// byte arrives. The pipe stays full, its reader held back, until signals have
// landed on the writer waiting in it; the reader then reads slowly, so later
// signals land in waits too.
TEST(WriteFully, AWriteInterruptedByASignalStillDeliversEveryByte) {
  struct sigaction counting {};
  counting.sa_handler = CountInterrupt;
  sigemptyset(&counting.sa_mask);
  counting.sa_flags = 0;
  struct sigaction previous {};
  ASSERT_EQ(::sigaction(SIGUSR1, &counting, &previous), 0);
  const std::string text = Numbered(5000);
  for (const bool nonblocking : {false, true}) {
    SCOPED_TRACE(nonblocking ? "non-blocking pipe" : "blocking pipe");
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    const int capacity = testing::MakePipeSmall(fds[1]);
    ASSERT_GT(capacity, 0);
    ASSERT_GT(text.size(), 10u * static_cast<std::size_t>(capacity));
    if (nonblocking) {
      ASSERT_EQ(::fcntl(fds[1], F_SETFL, O_NONBLOCK), 0);
    }

    std::atomic<bool> written{false};
    const pthread_t writer = ::pthread_self();
    std::thread interrupter([&] {
      while (!written) {
        ::pthread_kill(writer, SIGUSR1);
        ::usleep(1000);
      }
    });
    std::string read;
    int interrupts_while_full = 0;
    std::thread reader([&] {
      int held = 0;
      while (!written && (::ioctl(fds[0], FIONREAD, &held) != 0 || held < capacity)) ::usleep(1000);
      const int full_at = interrupts_handled;
      while (!written && interrupts_handled - full_at < 3) ::usleep(1000);
      interrupts_while_full = interrupts_handled - full_at;
      char buffer[testing::kSlowReadSize];
      ssize_t n = 0;
      while ((n = testing::SlowRead(fds[0], buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno != EINTR) break;
        if (n > 0) read.append(buffer, static_cast<std::size_t>(n));
      }
    });
    const int result = WriteFully(fds[1], text);
    written = true;
    interrupter.join();
    ::close(fds[1]);
    reader.join();
    ::close(fds[0]);

    EXPECT_EQ(result, 0) << std::strerror(result);
    EXPECT_GE(interrupts_while_full, 3) << "the signals did not land while the pipe was full";
    EXPECT_EQ(read.size(), text.size());
    EXPECT_TRUE(read == text);
  }
  ASSERT_EQ(::sigaction(SIGUSR1, &previous, nullptr), 0);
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

#include "platform/os/write_fully.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/standard_output_failure.h"
#include "platform/os/testing/slow_pipe.h"
#include "platform/os/testing/slow_reading.h"
#include "platform/os/testing/user_mode_emulation.h"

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

// The interrupting signal's handler tells the reader of each landing, with a
// byte into a pipe (write is async-signal-safe; a full pipe drops the byte).
int interrupt_notices = -1;
void NoteInterrupt(int) {
  const int saved = errno;
  const char landed = 'i';
  (void)!::write(interrupt_notices, &landed, 1);
  errno = saved;
}

// The reader, in a child process: waits until the pipe is full, then until
// three signals have landed on the writer waiting in it, then reads slowly (so
// later signals land in waits too). Its status: 0 when every byte came in
// order.
[[noreturn]] void ReadAfterInterrupts(int read_end, int notices, int capacity, const std::string& text) {
  int held = 0;
  while (::ioctl(read_end, FIONREAD, &held) != 0 || held < capacity) {
    // A writer that gave up before the pipe was full has closed its end.
    pollfd hung_up{read_end, 0, 0};
    if (::poll(&hung_up, 1, 0) == 1 && (hung_up.revents & POLLHUP) != 0) std::_Exit(4);
    ::usleep(1000);
  }
  // The landings so far, while the writer was not yet waiting, do not count.
  const int flags = ::fcntl(notices, F_GETFL);
  ::fcntl(notices, F_SETFL, flags | O_NONBLOCK);
  char landed[64];
  while (::read(notices, landed, sizeof landed) > 0) {
  }
  ::fcntl(notices, F_SETFL, flags & ~O_NONBLOCK);
  for (int got = 0; got < 3;) {
    const ssize_t n = ::read(notices, landed, 3 - static_cast<std::size_t>(got));
    if (n <= 0) std::_Exit(2);
    got += static_cast<int>(n);
  }
  std::string read;
  char buffer[testing::kSlowReadSize];
  ssize_t n = 0;
  while ((n = testing::SlowRead(read_end, buffer, sizeof buffer)) != 0) {
    if (n < 0 && errno != EINTR) std::_Exit(3);
    if (n > 0) read.append(buffer, static_cast<std::size_t>(n));
  }
  std::_Exit(read == text ? 0 : 1);
}

// A signal whose handler was installed without SA_RESTART ends a write that
// waits for room with EINTR (a blocking pipe's write, or the wait for room in
// a non-blocking one), or cuts it short: the write is made again and every
// byte arrives. A timer raises the signal every millisecond; the reader is
// another process, so the signal can land only on the writer.
TEST(WriteFully, AWriteInterruptedByASignalStillDeliversEveryByte) {
  if (testing::UnderUserModeEmulation()) {
    GTEST_SKIP() << "under user-mode emulation a signal that interrupts a waiting write crashes the test process";
  }
  struct sigaction noting {};
  noting.sa_handler = NoteInterrupt;
  sigemptyset(&noting.sa_mask);
  noting.sa_flags = 0;
  struct sigaction previous {};
  ASSERT_EQ(::sigaction(SIGALRM, &noting, &previous), 0);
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
    int notices[2];
    ASSERT_EQ(::pipe2(notices, O_CLOEXEC | O_NONBLOCK), 0);
    interrupt_notices = notices[1];
    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
      ::close(fds[1]);
      ::close(notices[1]);
      ReadAfterInterrupts(fds[0], notices[0], capacity, text);
    }
    ::close(fds[0]);
    ::close(notices[0]);
    const itimerval every_millisecond{{0, 1000}, {0, 1000}};
    const itimerval stopped{};
    ::setitimer(ITIMER_REAL, &every_millisecond, nullptr);
    const int result = WriteFully(fds[1], text);
    ::setitimer(ITIMER_REAL, &stopped, nullptr);
    // A writer that gave up leaves the reader waiting: the end of the notices
    // and of the pipe ends its wait.
    interrupt_notices = -1;
    ::close(notices[1]);
    ::close(fds[1]);
    int status = 0;
    while (::waitpid(reader, &status, 0) < 0 && errno == EINTR) {
    }

    EXPECT_EQ(result, 0) << std::strerror(result);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: the bytes differ; 2: no signal landed while the pipe was full; 4: the pipe never filled";
  }
  ASSERT_EQ(::sigaction(SIGALRM, &previous, nullptr), 0);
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

#include "platform/os/standard_descriptors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace wi::platform::os {
namespace {

// Every combination of closed standard descriptors.
const std::vector<std::vector<int>> kClosedCases = {{}, {0}, {1}, {2}, {0, 1}, {0, 2}, {1, 2}, {0, 1, 2}};

// An open of /dev/null that fails as in a bare container whose /dev is empty.
int NoNullDevice(int) {
  errno = ENOENT;
  return -1;
}

// What a child with the given standard descriptors closed finds after the
// call (the one start-up makes, or with the given open of /dev/null, which
// fails): 0 when each closed one is open again on a file no read or write
// reaches (/dev/null opened the wrong way round, or something else without
// it), the open ones are untouched, and the next file opened takes a number
// above 2; else the number of the check that failed.
int ClosedAtStartInAChild(const std::vector<int>& closed, NullDeviceOpen failing_open = nullptr) {
  const bool null_device_opens = failing_open == nullptr;
  struct stat null_device {};
  if (::stat("/dev/null", &null_device) != 0) return 100;
  const pid_t pid = ::fork();
  if (pid == 0) {
    // A descriptor that stays open is a pipe, so it cannot pass for /dev/null.
    int fds[2];
    if (::pipe(fds) != 0) ::_exit(101);
    for (int fd = 0; fd <= 2; ++fd) ::dup2(fd == 0 ? fds[0] : fds[1], fd);
    for (const int fd : closed) ::close(fd);
    if (null_device_opens) {
      KeepStandardDescriptorsTaken();
    } else {
      KeepStandardDescriptorsTaken(failing_open);
    }
    for (int fd = 0; fd <= 2; ++fd) {
      bool was_closed = false;
      for (const int c : closed) was_closed = was_closed || c == fd;
      struct stat now {};
      if (::fstat(fd, &now) != 0) ::_exit(10 + fd);
      const bool is_null = S_ISCHR(now.st_mode) && now.st_rdev == null_device.st_rdev;
      if (is_null != (was_closed && null_device_opens)) ::_exit(20 + fd);
      if (!was_closed) {
        if (!S_ISFIFO(now.st_mode)) ::_exit(25 + fd);
        continue;
      }
      if (null_device_opens) {
        const int access = ::fcntl(fd, F_GETFL) & O_ACCMODE;
        if (access != (fd == 0 ? O_WRONLY : O_RDONLY)) ::_exit(30 + fd);
        char byte = 'x';
        if (fd == 0 ? ::read(fd, &byte, 1) >= 0 || errno != EBADF : ::write(fd, &byte, 1) >= 0 || errno != EBADF) {
          ::_exit(40 + fd);
        }
      } else {
        // Neither way reaches anything, as with a closed descriptor.
        char byte = 'x';
        if (::read(fd, &byte, 1) >= 0 || errno != EBADF) ::_exit(60 + fd);
        if (::write(fd, &byte, 1) >= 0 || errno != EBADF) ::_exit(70 + fd);
      }
    }
    const int next = ::open("/dev/null", O_RDONLY);
    ::_exit(next > 2 ? 0 : 50);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return 102;
  return WEXITSTATUS(status);
}

TEST(KeepStandardDescriptorsTaken, OpensTheClosedOnesOnDevNullTheWrongWayRound) {
  for (const auto& closed : kClosedCases) {
    SCOPED_TRACE(::testing::PrintToString(closed));
    EXPECT_EQ(ClosedAtStartInAChild(closed), 0);
  }
}

// Without /dev/null the number is still held, by a descriptor that neither a
// read nor a write reaches, so no file of the program takes it.
TEST(KeepStandardDescriptorsTaken, WithoutDevNullHoldsTheClosedOnesWithADescriptorNoReadOrWriteReaches) {
  for (const auto& closed : kClosedCases) {
    SCOPED_TRACE(::testing::PrintToString(closed));
    EXPECT_EQ(ClosedAtStartInAChild(closed, &NoNullDevice), 0);
  }
}

}  // namespace
}  // namespace wi::platform::os

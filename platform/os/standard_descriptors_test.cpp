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

// What a child with the given standard descriptors closed finds after the
// call: 0 when each closed one is /dev/null opened the wrong way round (so
// that it fails as a closed one does), the open ones are untouched, and the
// next file opened takes a number above 2; else the number of the check that
// failed.
int ClosedAtStartInAChild(const std::vector<int>& closed) {
  struct stat null_device {};
  if (::stat("/dev/null", &null_device) != 0) return 100;
  const pid_t pid = ::fork();
  if (pid == 0) {
    // A descriptor that stays open is a pipe, so it cannot pass for /dev/null.
    int fds[2];
    if (::pipe(fds) != 0) ::_exit(101);
    for (int fd = 0; fd <= 2; ++fd) ::dup2(fd == 0 ? fds[0] : fds[1], fd);
    for (const int fd : closed) ::close(fd);
    KeepStandardDescriptorsTaken();
    for (int fd = 0; fd <= 2; ++fd) {
      bool was_closed = false;
      for (const int c : closed) was_closed = was_closed || c == fd;
      struct stat now {};
      if (::fstat(fd, &now) != 0) ::_exit(10 + fd);
      const bool is_null = S_ISCHR(now.st_mode) && now.st_rdev == null_device.st_rdev;
      if (is_null != was_closed) ::_exit(20 + fd);
      if (!was_closed) continue;
      const int access = ::fcntl(fd, F_GETFL) & O_ACCMODE;
      if (access != (fd == 0 ? O_WRONLY : O_RDONLY)) ::_exit(30 + fd);
      char byte = 'x';
      if (fd == 0 ? ::read(fd, &byte, 1) >= 0 || errno != EBADF : ::write(fd, &byte, 1) >= 0 || errno != EBADF) {
        ::_exit(40 + fd);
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
  const std::vector<std::vector<int>> cases = {{}, {0}, {1}, {2}, {1, 2}, {0, 2}, {0, 1, 2}};
  for (const auto& closed : cases) {
    SCOPED_TRACE(::testing::PrintToString(closed));
    EXPECT_EQ(ClosedAtStartInAChild(closed), 0);
  }
}

}  // namespace
}  // namespace wi::platform::os

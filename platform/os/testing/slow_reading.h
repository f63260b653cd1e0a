#pragma once
// How the tests make a pipe that a writer fills: the smallest capacity the
// system allows, a writing end that does not block (as an event loop leaves
// the pipe it reads), and a reader that takes a little at a time with a pause
// after each read, so that writes find the pipe full. Linux.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace wi::platform::os::testing {

// The capacity asked for; the system rounds it up to its page size.
inline constexpr int kSmallPipeCapacity = 4096;

// What a slow reader takes at most in one read, and its pause after it.
inline constexpr std::size_t kSlowReadSize = 512;
inline constexpr useconds_t kSlowReadPause = 1000;

// Gives the pipe of this end (either end, a FIFO's too) the small capacity:
// the capacity the system gave, or -1.
inline int MakePipeSmall(int pipe_end) { return ::fcntl(pipe_end, F_SETPIPE_SZ, kSmallPipeCapacity); }

// Makes the pipe of this writing end small and the end non-blocking; false
// when either fails.
inline bool MakeSmallAndNonBlocking(int write_end) {
  const int flags = ::fcntl(write_end, F_GETFL);
  return MakePipeSmall(write_end) > 0 && flags >= 0 && ::fcntl(write_end, F_SETFL, flags | O_NONBLOCK) == 0;
}

// One read of a slow reader: at most kSlowReadSize of the wanted bytes, then
// the pause, whatever the read gave. As read(2), errno kept across the pause.
inline ssize_t SlowRead(int fd, char* buffer, std::size_t wanted) {
  const ssize_t n = ::read(fd, buffer, std::min(wanted, kSlowReadSize));
  const int failure = errno;
  ::usleep(kSlowReadPause);
  errno = failure;
  return n;
}

}  // namespace wi::platform::os::testing

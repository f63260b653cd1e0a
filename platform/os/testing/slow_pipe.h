#pragma once
// A pipe of one page whose writing end is non-blocking, as an event loop
// leaves the pipe it reads, and whose reader is slow: a thread that takes a
// little at a time with pauses (slow_reading.h), so that writes into it find
// it full. Linux.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "platform/os/testing/slow_reading.h"

namespace wi::platform::os::testing {

class SlowPipe {
 public:
  SlowPipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    read_ = fds[0];
    write_ = fds[1];
    ready_ = MakeSmallAndNonBlocking(write_);
    reader_ = std::thread([this] {
      char buffer[kSlowReadSize];
      ssize_t n = 0;
      while ((n = SlowRead(read_, buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno != EINTR) break;
        if (n > 0) read_bytes_.append(buffer, static_cast<std::size_t>(n));
      }
    });
  }
  ~SlowPipe() { (void)Finish(); }
  SlowPipe(const SlowPipe&) = delete;
  SlowPipe& operator=(const SlowPipe&) = delete;

  bool Ready() const { return ready_; }
  // The writing end; Finish closes it.
  int WriteEnd() const { return write_; }
  // The capacity the system gave the pipe.
  int Capacity() const { return ::fcntl(write_, F_GETPIPE_SZ); }

  // Closes the writing end, waits for the reader to reach the end, and
  // gives everything it read.
  std::string Finish() {
    if (write_ >= 0) ::close(write_);
    write_ = -1;
    if (reader_.joinable()) reader_.join();
    if (read_ >= 0) ::close(read_);
    read_ = -1;
    return read_bytes_;
  }

 private:
  int read_ = -1;
  int write_ = -1;
  bool ready_ = false;
  std::string read_bytes_;
  std::thread reader_;
};

}  // namespace wi::platform::os::testing

#pragma once
// A FIFO held open at both ends by the test, with bytes waiting in it: what
// code under test does to it by its path shows in what it holds afterwards (a
// read takes bytes, a write adds some), and no open of it waits for the other
// end. Linux, where a FIFO may be opened for reading and writing at once.

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace wi::platform::os::testing {

class HeldFifo {
 public:
  // The FIFO at path must exist.
  HeldFifo(const std::string& path, std::string_view waiting) {
    fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ready_ = fd_ >= 0 && ::write(fd_, waiting.data(), waiting.size()) == static_cast<ssize_t>(waiting.size());
  }
  ~HeldFifo() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldFifo(const HeldFifo&) = delete;
  HeldFifo& operator=(const HeldFifo&) = delete;

  bool Ready() const { return ready_; }

  // Everything the FIFO holds now, taken out of it.
  std::string Contents() {
    std::string held;
    char buffer[4096];
    ssize_t n = 0;
    while (fd_ >= 0 && (n = ::read(fd_, buffer, sizeof buffer)) > 0) held.append(buffer, static_cast<std::size_t>(n));
    return held;
  }

 private:
  int fd_ = -1;
  bool ready_ = false;
};

}  // namespace wi::platform::os::testing

#pragma once
// Whether the tests run under user-mode emulation (qemu runs the 32-bit build
// here), for the tests that must take smaller sizes or cannot run there. Linux.

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wi::platform::os::testing {

// Whether an address-space limit set in a child holds there. It does not
// under user-mode emulation, which ignores such limits so as not to limit
// itself.
inline bool AddressSpaceLimitsHold() {
  static const bool hold = [] {
    const pid_t pid = ::fork();
    if (pid < 0) return true;
    if (pid == 0) {
      // Under a 64 MiB limit a 256 MiB mapping must fail.
      const rlimit value{64u << 20, 64u << 20};
      if (::setrlimit(RLIMIT_AS, &value) != 0) ::_exit(2);
      void* p = ::mmap(nullptr, 256u << 20, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      ::_exit(p == MAP_FAILED ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }();
  return hold;
}

// User-mode emulation, told by the limit that does not hold there.
inline bool UnderUserModeEmulation() { return !AddressSpaceLimitsHold(); }

}  // namespace wi::platform::os::testing

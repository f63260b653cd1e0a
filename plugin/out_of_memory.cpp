#include "plugin/out_of_memory.h"

#include <unistd.h>

#include <cerrno>

#include "platform/os/exit.h"
#include "plugin/utils/failure.h"
#include "sdk/ostrix/terminal/ui.h"

namespace wi::plugin {
namespace {

// What the failure flow writes for kOutOfMemory without translation or colour.
constexpr std::string_view kPlainText = "FAILED\nnot enough memory to finish the command\n\n";

void WritePlain(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

void EndOutOfMemory() {
  try {
    const auto ui = sdk::ostrix::terminal::NewStdUI();
    (void)utils::FailWithError(kOutOfMemory, *ui);
  } catch (const std::bad_alloc&) {
    WritePlain(STDOUT_FILENO, kPlainText);
    ::_exit(1);  // the streams' flush and the exit handlers may allocate as well
  }
  platform::os::Exit(1);
}

}  // namespace wi::plugin

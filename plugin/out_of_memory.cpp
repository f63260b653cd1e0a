#include "plugin/out_of_memory.h"

#include <unistd.h>

#include "platform/os/exit.h"
#include "platform/os/write_fully.h"
#include "plugin/utils/failure.h"
#include "sdk/ostrix/terminal/ui.h"

namespace wi::plugin {
namespace {

// What the failure flow writes for kOutOfMemory without translation or colour.
constexpr std::string_view kPlainText = "FAILED\nnot enough memory to finish the command\n\n";

}  // namespace

void EndOutOfMemory() {
  try {
    const auto ui = sdk::ostrix::terminal::NewStdUI();
    (void)utils::FailWithError(kOutOfMemory, *ui);
  } catch (const std::bad_alloc&) {
    (void)platform::os::WriteFully(STDOUT_FILENO, kPlainText);  // allocates nothing
    ::_exit(1);  // the streams' flush and the exit handlers may allocate as well
  }
  platform::os::Exit(1);
}

}  // namespace wi::plugin

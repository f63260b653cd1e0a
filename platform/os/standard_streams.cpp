#include "platform/os/standard_streams.h"

#include <atomic>
#include <cstdio>
#include <ext/stdio_sync_filebuf.h>

namespace wi::platform::os {
namespace {

// A stream over a C stream with nothing buffered of its own, as the standard
// streams are while they are synchronised with stdio.
struct SyncedStream {
  explicit SyncedStream(std::FILE* file) : buffer(file), stream(&buffer) {}
  __gnu_cxx::stdio_sync_filebuf<char> buffer;
  std::ostream stream;
};

std::atomic<std::ostream*> made_output{nullptr};
std::atomic<std::ostream*> made_error{nullptr};

}  // namespace

std::ostream& StandardOutput() {
  // Never destroyed, like std::cout: writes during exit still work.
  static SyncedStream& output = *new SyncedStream(stdout);
  made_output.store(&output.stream);
  return output.stream;
}

std::ostream& StandardError() {
  static SyncedStream& error = []() -> SyncedStream& {
    auto* made = new SyncedStream(stderr);
    made->stream.setf(std::ios_base::unitbuf);
    made->stream.tie(&StandardOutput());
    return *made;
  }();
  made_error.store(&error.stream);
  return error.stream;
}

void FlushStandardStreams() {
  if (std::ostream* output = made_output.load()) output->flush();
  if (std::ostream* error = made_error.load()) error->flush();
}

}  // namespace wi::platform::os

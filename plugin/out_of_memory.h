#pragma once
// Running out of memory ends the process through the failure flow, whatever
// was under way: start-up (the host configuration, the message files), the
// command line, a command, the metadata answer, or the failure flow itself.

#include <new>
#include <string_view>

namespace wi::plugin {

// The failure text; shown as it is, in every locale.
inline constexpr std::string_view kOutOfMemory = "not enough memory to finish the command";

// "FAILED" and kOutOfMemory on the output as the failure flow writes them,
// then exit status 1. When that cannot allocate either, the same text goes out
// in its plain English form with write(2) and the process ends at once.
[[noreturn]] void EndOutOfMemory();

// Runs body; running out of memory in it ends with EndOutOfMemory, once what
// body held is freed.
template <class Body>
void RunToEndOrOutOfMemory(Body&& body) {
  bool out_of_memory = false;
  try {
    body();
  } catch (const std::bad_alloc&) {
    out_of_memory = true;
  }
  if (out_of_memory) EndOutOfMemory();
}

}  // namespace wi::plugin

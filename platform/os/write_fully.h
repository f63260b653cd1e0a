#pragma once
// The one loop that writes bytes to a descriptor, under every writer of the
// program (standard output and error, the trace, the dumps, files).

#include <string_view>

namespace wi::platform::os {

// Writes every byte to the descriptor, resuming after partial writes and
// interrupts. A descriptor that would block (one left non-blocking by the
// parent that shares it, such as a pipe an event loop reads) is waited on
// until it takes more; its flags are never changed. 0 when every byte was
// written, else the errno of the write that failed; a failure on standard
// output is also kept for the end of the run (NoteStandardOutputFailure).
// Allocates nothing, so it serves when memory has run out.
int WriteFully(int fd, std::string_view bytes);

}  // namespace wi::platform::os

#pragma once
// The process's standard output and error as C++ streams, made at their
// first use. They behave as std::cout and std::cerr do (in order with what
// is written to stdout and stderr, the error stream unit-buffered and tied to
// the output), without <iostream>: every file that includes it initialises
// the eight standard streams and their locales at start-up, which a command
// that never writes through them should not pay for. Their bytes go to
// descriptors 1 and 2 through WriteFully, so a stream that would block gets
// them all; a failed write fails the stream.

#include <ostream>

namespace wi::platform::os {

std::ostream& StandardOutput();
std::ostream& StandardError();

// Flushes the two streams when they have been made (a no-op otherwise).
void FlushStandardStreams();

}  // namespace wi::platform::os

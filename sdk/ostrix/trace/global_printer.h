#pragma once
// The one process-wide trace printer. It discards everything until the
// plug-in replaces it at the start of its run; writers read it each time they
// write, so a replacement takes effect at once.

#include <memory>

#include "sdk/ostrix/trace/printer.h"

namespace wi::sdk::ostrix::trace {

// The current printer (never null).
std::shared_ptr<Printer> GlobalPrinter();

// Replaces the current printer; a null printer restores the discarding one.
void SetGlobalPrinter(std::shared_ptr<Printer> printer);

}  // namespace wi::sdk::ostrix::trace

#pragma once
// The process's standard streams as the SDK writes and reads them. Made on first use; Init makes
// them at start-up, writers first.

#include "platform/io/reader.h"
#include "platform/io/writer.h"

namespace wi::sdk::ostrix::terminal {

// The colour-capable writer over standard output.
platform::io::Writer& StdoutWriter();

// The colour-capable writer over standard error.
platform::io::Writer& StderrWriter();

// Standard input, unbuffered.
platform::io::Reader& StdinReader();

}  // namespace wi::sdk::ostrix::terminal

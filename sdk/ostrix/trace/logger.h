#pragma once
// Printers that write to standard error or append to a file.

#include <memory>
#include <string_view>

#include "sdk/ostrix/trace/printer.h"

namespace wi::sdk::ostrix::trace {

// The printer for a trace setting: empty or "false" (any letter case) gives a
// NullLogger, "true" (any letter case) a printer on the SDK's standard error
// writer, anything else is a file path given to NewFileLogger unchanged.
std::shared_ptr<Printer> NewLogger(std::string_view setting);

// A printer appending to the file at path, created with mode 0600 when
// missing, and opened without waiting (see OpenAppendFile). A path that names
// the file behind standard error or standard output (/dev/stderr, or the file
// standard output was redirected to) is written through that stream instead.
// When the file cannot be opened, a FIFO without a reader among them, the
// printer writes to standard error instead, beginning with the translated
// message that says so. A path that names one of the configuration files (the
// host's or the Cloud Foundry one) is such a file, and is left untouched.
std::shared_ptr<PrinterCloser> NewFileLogger(std::string_view path);

}  // namespace wi::sdk::ostrix::trace

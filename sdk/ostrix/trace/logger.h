#pragma once
// Printers that write to standard error or append to a file.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ostrix/trace/printer.h"

namespace wi::sdk::ostrix::trace {

// The printer for a trace setting: empty or "false" (any letter case) gives a
// NullLogger, "true" (any letter case) a printer on the SDK's standard error
// writer, anything else is a file path given to NewFileLogger unchanged, with
// the guarded files.
std::shared_ptr<Printer> NewLogger(std::string_view setting, const std::vector<std::string>& guarded = {});

// A printer appending to the file at path, created with mode 0600 when
// missing, and opened without waiting (see OpenAppendFile). A path that names
// the file behind standard error or standard output (/dev/stderr, or the file
// standard output was redirected to) is written through that stream instead.
// When the file cannot be opened, a FIFO without a reader among them, the
// printer writes to standard error instead, beginning with the translated
// message that says so. A path whose open reaches one of the guarded files
// (the configuration files), by any spelling or link, also one to a guarded
// file not made yet, is such a file ("Is a configuration file"): the file
// keeps every byte, and one the open made is removed again.
std::shared_ptr<PrinterCloser> NewFileLogger(std::string_view path, const std::vector<std::string>& guarded = {});

}  // namespace wi::sdk::ostrix::trace

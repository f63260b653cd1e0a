#pragma once
// For tests of the commands and their helpers: a UI over strings and the trace
// printer captured into a string, put back when the test ends.

#include <memory>
#include <string>

#include "platform/io/string_reader.h"
#include "platform/io/string_writer.h"
#include "sdk/ostrix/terminal/ui.h"
#include "sdk/ostrix/trace/global_printer.h"
#include "sdk/ostrix/trace/logger_impl.h"

namespace wi::plugin::utils::testing {

class CapturedUI {
 public:
  CapturedUI()
      : in_(""),
        out_(std::make_shared<platform::io::StringWriter>()),
        err_(std::make_shared<platform::io::StringWriter>()),
        trace_(std::make_shared<platform::io::StringWriter>()),
        ui_(sdk::ostrix::terminal::NewUI(in_, *out_, *err_)) {
    sdk::ostrix::trace::SetGlobalPrinter(std::make_shared<sdk::ostrix::trace::loggerImpl>(trace_));
  }
  ~CapturedUI() { sdk::ostrix::trace::SetGlobalPrinter(nullptr); }
  CapturedUI(const CapturedUI&) = delete;
  CapturedUI& operator=(const CapturedUI&) = delete;

  sdk::ostrix::terminal::UI& ui() { return *ui_; }
  std::string Out() const { return out_->Text(); }
  std::string Err() const { return err_->Text(); }
  std::string Trace() const { return trace_->Text(); }

 private:
  platform::io::StringReader in_;
  std::shared_ptr<platform::io::StringWriter> out_;
  std::shared_ptr<platform::io::StringWriter> err_;
  std::shared_ptr<platform::io::StringWriter> trace_;
  std::unique_ptr<sdk::ostrix::terminal::UI> ui_;
};

}  // namespace wi::plugin::utils::testing

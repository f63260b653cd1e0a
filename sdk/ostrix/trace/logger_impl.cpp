#include "sdk/ostrix/trace/logger_impl.h"

namespace wi::sdk::ostrix::trace {

loggerImpl::loggerImpl(std::shared_ptr<platform::io::Writer> writer, std::shared_ptr<ClosableWriter> closer)
    : writer_(std::move(writer)), closer_(std::move(closer)) {}

void loggerImpl::Print(const PrintValues& values) { Output(FormatPrint(values)); }

void loggerImpl::Printf(std::string_view format, const PrintValues& values) { Output(FormatPrintf(format, values)); }

void loggerImpl::Println(const PrintValues& values) { Output(FormatPrintln(values)); }

error loggerImpl::Close() {
  std::lock_guard lock(mutex_);
  if (!closer_) return nullptr;
  return closer_->Close();
}

void loggerImpl::Output(std::string text) {
  if (text.empty() || text.back() != '\n') text += '\n';
  std::lock_guard lock(mutex_);
  if (writer_) (void)writer_->Write(text);  // write errors of a printer are not reported
}

}  // namespace wi::sdk::ostrix::trace

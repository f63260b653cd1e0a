/*
 * Each message is finished before the mutex is taken: Shown adapts the values, a Format function
 * joins them, and Output ends the line and writes it. Close takes the same mutex, so it cannot cut
 * into a write in progress.
 */
#include "sdk/ostrix/trace/logger_impl.h"

#include "platform/term/terminal.h"
#include "platform/text/utf8/visible_controls.h"

namespace wi::sdk::ostrix::trace {

loggerImpl::loggerImpl(std::shared_ptr<platform::io::Writer> writer, std::shared_ptr<ClosableWriter> closer)
    : writer_(std::move(writer)), closer_(std::move(closer)) {
  const int fd = writer_ ? writer_->FileDescriptor() : -1;
  to_terminal_ = fd >= 0 && platform::term::IsTerminal(fd);
}

// Escaping comes before formatting, since in the finished message a value's control characters
// could no longer be told from the format's own.
PrintValues loggerImpl::Shown(const PrintValues& values) const {
  if (!to_terminal_) return values;
  PrintValues shown;
  shown.reserve(values.size());
  for (const PrintValue& value : values) {
    const auto* text = std::get_if<std::string>(&value.value());
    if (text != nullptr && !value.IsProgramText()) {
      shown.emplace_back(platform::text::utf8::VisibleControlsKeepingCRLF(*text));
    } else {
      shown.push_back(value);
    }
  }
  return shown;
}

void loggerImpl::Print(const PrintValues& values) { Output(FormatPrint(Shown(values))); }

void loggerImpl::Printf(std::string_view format, const PrintValues& values) {
  Output(FormatPrintf(format, Shown(values)));
}

void loggerImpl::Println(const PrintValues& values) { Output(FormatPrintln(Shown(values))); }

error loggerImpl::Close() {
  std::lock_guard lock(mutex_);
  if (!closer_) return nullptr;
  return closer_->Close();
}

void loggerImpl::Output(std::string text) {
  // The empty test comes first because back() needs a character; an empty message becomes a lone
  // newline.
  if (text.empty() || text.back() != '\n') text += '\n';
  std::lock_guard lock(mutex_);
  if (!writer_ || write_failed_) return;
  // Write errors of a printer are not reported; after one, nothing more is written.
  if (writer_->Write(text)) write_failed_ = true;
}

}  // namespace wi::sdk::ostrix::trace

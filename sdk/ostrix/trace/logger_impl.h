#pragma once
// The printer over one writer: each message is formatted and written in one
// write, with a newline added when it does not end with one. Writes from
// several threads do not interleave. When the writer is a terminal, the
// values printed (service text among them: replies, error descriptions) show
// their control characters escaped, as service text on standard output does;
// a format's own text and a value marked as the program's text stay as they
// are. A file or a pipe gets every byte as it is. The first write that fails
// (a reader that has gone, a full disk) ends the printer's output: the rest of
// a trace would come torn, and a failure is not the printer's to report.

#include <memory>
#include <mutex>

#include "platform/io/writer.h"
#include "sdk/ostrix/trace/printer.h"

namespace wi::sdk::ostrix::trace {

// A writer that can also be closed (a file).
class ClosableWriter : public platform::io::Writer {
 public:
  virtual error Close() = 0;
};

class loggerImpl final : public PrinterCloser, public Printer {
 public:
  // closer, when given, is the closable form of the same writer.
  explicit loggerImpl(std::shared_ptr<platform::io::Writer> writer, std::shared_ptr<ClosableWriter> closer = nullptr);

  // Closes the writer when it is closable; otherwise does nothing.
  error Close() override;
  void Print(const PrintValues& values) override;
  void Printf(std::string_view format, const PrintValues& values = {}) override;
  void Println(const PrintValues& values) override;

 private:
  void Output(std::string text);
  // The values as this printer's destination may show them.
  PrintValues Shown(const PrintValues& values) const;

  std::mutex mutex_;
  std::shared_ptr<platform::io::Writer> writer_;
  std::shared_ptr<ClosableWriter> closer_;
  bool to_terminal_ = false;
  bool write_failed_ = false;
};

}  // namespace wi::sdk::ostrix::trace

#include "sdk/ostrix/trace/logger.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/append_file.h"
#include "platform/os/file_identity.h"
#include "platform/os/files.h"
#include "platform/os/named_standard_streams.h"
#include "platform/os/write_fully.h"
#include "sdk/i18n/i18n.h"
#include "sdk/ostrix/terminal/standard_streams.h"
#include "sdk/ostrix/trace/logger_impl.h"

namespace wi::sdk::ostrix::trace {
namespace {

// An append-only trace file; closed once, by Close or when the last printer
// holding it goes away.
class AppendFile final : public ClosableWriter {
 public:
  explicit AppendFile(int fd) : fd_(fd) {}
  ~AppendFile() override { (void)Close(); }

  error Write(std::string_view bytes) override {
    if (bytes.empty()) return nullptr;
    if (fd_ < 0) return platform::errors::New("write: file already closed");
    if (const int failure = platform::os::WriteFully(fd_, bytes)) {
      return platform::os::NewPathError("write", "trace file", failure);
    }
    return nullptr;
  }
  int FileDescriptor() const override { return fd_; }

  error Close() override {
    if (fd_ < 0) return nullptr;
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return platform::os::NewPathError("close", "trace file", errno);
    return nullptr;
  }

 private:
  int fd_;
};

// The SDK's standard stream writers live as long as the process; a printer only borrows them.
std::shared_ptr<platform::io::Writer> Borrowed(platform::io::Writer& writer) {
  return std::shared_ptr<platform::io::Writer>(std::shared_ptr<void>(), &writer);
}

std::shared_ptr<platform::io::Writer> StandardError() { return Borrowed(terminal::StderrWriter()); }

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The printer for a trace file that cannot be opened: standard error, after
// the message that says so.
std::shared_ptr<loggerImpl> CannotOpen(const std::string& file, const error& failure) {
  auto printer = std::make_shared<loggerImpl>(StandardError());
  printer->Print({i18n::SDKTranslate("An error occurred when creating log file '{{.Path}}':\n{{.Error}}\n\n",
                                     {{"Path", file}, {"Error", failure->Error()}})});
  return printer;
}

// The guarded file that is the file with this identity, if any.
std::optional<std::string> GuardedFileWith(const platform::os::FileIdentity& identity,
                                           const std::vector<std::string>& guarded) {
  for (const std::string& file : guarded) {
    if (platform::os::PathFileIdentity(file) == identity) return file;
  }
  return std::nullopt;
}

std::shared_ptr<loggerImpl> CannotOpenGuarded(const std::string& file) {
  return CannotOpen(file, platform::os::NewPathError("open", file, EPERM, "Is a configuration file"));
}

// The printer of NewFileLogger, both a Printer and a PrinterCloser.
std::shared_ptr<loggerImpl> FileLogger(std::string_view path, const std::vector<std::string>& guarded) {
  const std::string file(path);
  // A trace appended to a configuration file would leave it unreadable: such
  // a target is a trace file that cannot be opened. One that is there is not
  // even opened, also when it is behind a standard stream.
  if (const std::optional<platform::os::FileIdentity> named = platform::os::PathFileIdentity(file);
      named && GuardedFileWith(*named, guarded)) {
    return CannotOpenGuarded(file);
  }
  // The file behind a standard stream is written through that stream, so the
  // trace and the command's output share one offset and one order; after 2>&1
  // through standard error, where a trace goes by default. Nothing is opened
  // for it, and Close leaves the stream open.
  const platform::os::NamedStandardStreams named = platform::os::StandardStreamsNamedBy(file);
  if (named.error) return std::make_shared<loggerImpl>(StandardError());
  if (named.output) return std::make_shared<loggerImpl>(Borrowed(terminal::StdoutWriter()));

  bool created = false;
  const int fd = platform::os::OpenAppendFile(file, 0600, created);
  if (fd < 0) return CannotOpen(file, platform::os::NewPathError("open", file, errno));
  // The file the open reached decides, whatever the path's spelling or links:
  // a link to a configuration file not made yet reaches it only now. A file
  // this open made is removed again, by its own path, since the trace path
  // may be a link.
  if (const std::optional<platform::os::FileIdentity> reached = platform::os::DescriptorFileIdentity(fd)) {
    if (const std::optional<std::string> guarded_file = GuardedFileWith(*reached, guarded)) {
      ::close(fd);
      if (created) (void)platform::os::RemoveFile(*guarded_file);
      return CannotOpenGuarded(file);
    }
  }
  auto opened = std::make_shared<AppendFile>(fd);
  return std::make_shared<loggerImpl>(opened, opened);
}

}  // namespace

std::shared_ptr<Printer> NewLogger(std::string_view setting, const std::vector<std::string>& guarded) {
  const std::string lowered = Lower(setting);
  if (lowered.empty() || lowered == "false") return std::make_shared<NullLogger>();
  if (lowered == "true") return std::make_shared<loggerImpl>(StandardError());
  return FileLogger(setting, guarded);
}

std::shared_ptr<PrinterCloser> NewFileLogger(std::string_view path, const std::vector<std::string>& guarded) {
  return FileLogger(path, guarded);
}

}  // namespace wi::sdk::ostrix::trace

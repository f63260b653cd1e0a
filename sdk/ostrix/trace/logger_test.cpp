#include "sdk/ostrix/trace/logger.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/io/string_writer.h"
#include "platform/os/files.h"
#include "platform/os/testing/temp_dir.h"
#include "sdk/ostrix/trace/global_printer.h"
#include "sdk/ostrix/trace/logger_impl.h"

namespace wi::sdk::ostrix::trace {
namespace {

using platform::os::testing::ModeOf;
using platform::os::testing::ReadAll;
using platform::os::testing::TempDir;
using platform::os::testing::WriteAll;

// Sends a standard stream's file descriptor (standard error unless told
// otherwise) into a file for the life of the object. The file is opened as a
// shell's `>` opens it: from its start, not appending.
class CapturedStream {
 public:
  explicit CapturedStream(const std::string& path, int stream = 2) : path_(path), stream_(stream) {
    saved_ = ::dup(stream);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, stream);
    ::close(fd);
  }
  ~CapturedStream() { Restore(); }
  std::string Text() {
    Restore();
    return ReadAll(path_);
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    ::dup2(saved_, stream_);
    ::close(saved_);
    saved_ = -1;
  }
  std::string path_;
  int stream_;
  int saved_ = -1;
};

TEST(NewLogger, EmptyAndFalseInAnyCaseDiscard) {
  for (const char* setting : {"", "false", "FALSE", "False"}) {
    auto printer = NewLogger(setting);
    EXPECT_NE(dynamic_cast<NullLogger*>(printer.get()), nullptr) << setting;
  }
}

TEST(NewLogger, TrueInAnyCaseWritesToStandardError) {
  TempDir dir;
  for (const char* setting : {"true", "TRUE", "tRuE"}) {
    CapturedStream captured(dir.Sub("stderr"));
    auto printer = NewLogger(setting);
    ASSERT_NE(dynamic_cast<loggerImpl*>(printer.get()), nullptr) << setting;
    printer->Println({"line", 1});
    printer->Printf("%s done", {"all"});
    EXPECT_EQ(captured.Text(), "line 1\nall done\n") << setting;
    EXPECT_FALSE(platform::os::Exists(dir.Sub(setting))) << "no file named like the setting";
  }
}

TEST(NewLogger, OtherValuesAreFilePathsTakenUnchanged) {
  TempDir dir;
  const std::string path = dir.Sub("Trace.LOG");
  auto printer = NewLogger(path);
  printer->Print({"first"});
  printer->Printf("second\n");
  EXPECT_EQ(ReadAll(path), "first\nsecond\n");
  EXPECT_FALSE(platform::os::Exists(dir.Sub("trace.log")));
}

// The file printer is a PrinterCloser and, as NewLogger gives it, a Printer.
TEST(NewFileLogger, IsAPrinterCloserAndAPrinter) {
  static_assert(std::is_base_of_v<PrinterCloser, loggerImpl> && std::is_base_of_v<Printer, loggerImpl>);
  static_assert(!std::is_base_of_v<Printer, PrinterCloser>, "a PrinterCloser has its own operation order");
  TempDir dir;
  const std::string path = dir.Sub("both.log");
  std::shared_ptr<PrinterCloser> closer = NewFileLogger(path);
  closer->Println({"as closer"});
  std::shared_ptr<Printer> printer = NewLogger(path);
  ASSERT_NE(dynamic_cast<loggerImpl*>(printer.get()), nullptr);
  printer->Println({"as printer"});
  EXPECT_EQ(closer->Close(), nullptr);
  EXPECT_EQ(dynamic_cast<PrinterCloser*>(printer.get())->Close(), nullptr);
  EXPECT_EQ(ReadAll(path), "as closer\nas printer\n");
}

TEST(NewFileLogger, CreatesTheFileOwnerOnly) {
  TempDir dir;
  const std::string path = dir.Sub("new.log");
  auto printer = NewFileLogger(path);
  printer->Println({"x"});
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_EQ(printer->Close(), nullptr);
}

TEST(NewFileLogger, AppendsToAnExistingFileAndKeepsItsMode) {
  TempDir dir;
  const std::string path = dir.Sub("old.log");
  WriteAll(path, "kept\n");
  ::chmod(path.c_str(), 0640);
  {
    auto printer = NewFileLogger(path);
    printer->Println({"added"});
  }
  {
    auto printer = NewFileLogger(path);
    printer->Print({"again"});
  }
  EXPECT_EQ(ReadAll(path), "kept\nadded\nagain\n");
  EXPECT_EQ(ModeOf(path), 0640u);
}

TEST(NewFileLogger, UncreatableFileFallsBackToStandardErrorWithTheMessage) {
  TempDir dir;
  const std::string path = dir.Sub("missing/100%s-{{.Path}}.log");
  CapturedStream captured(dir.Sub("stderr"));
  auto printer = NewFileLogger(path);
  printer->Println({"after"});
  EXPECT_EQ(captured.Text(), "An error occurred when creating log file '" + path + "':\nopen " + path +
                                 ": No such file or directory\n\nafter\n");
  EXPECT_EQ(printer->Close(), nullptr);
}

// A path that names the file behind standard error or standard output, by
// its own name or as /dev/stderr or /dev/stdout, is written through that
// stream: the trace lands between the stream's own writes, in their order,
// where a file opened a second time would write over them. Close leaves the
// stream open.
TEST(NewFileLogger, TheFileBehindAStandardStreamIsWrittenThroughThatStream) {
  TempDir dir;
  const struct {
    int stream;
    std::string path;
  } cases[] = {
      {2, dir.Sub("err.txt")},
      {2, "/dev/stderr"},
      {1, dir.Sub("out.txt")},
      {1, "/dev/stdout"},
  };
  for (const auto& c : cases) {
    const auto write = [&c](std::string_view bytes) { (void)!::write(c.stream, bytes.data(), bytes.size()); };
    std::string written;
    bool closed = false;
    {
      // Nothing may print to the stream meanwhile, the test's own failures among them.
      CapturedStream captured(dir.Sub(c.stream == 2 ? "err.txt" : "out.txt"), c.stream);
      write("before\n");
      auto printer = NewFileLogger(c.path);
      printer->Println({"traced"});
      write("after\n");
      closed = printer->Close() == nullptr;
      write("closed\n");
      written = captured.Text();
    }
    EXPECT_EQ(written, "before\ntraced\nafter\nclosed\n") << c.path;
    EXPECT_TRUE(closed) << c.path;
  }
}

// A path whose open reaches a guarded file, by any link or spelling, also
// while the file is not made yet, is a trace file that cannot be opened: the
// message, then the trace on standard error. A guarded file that was there
// keeps every byte, an empty one too; one the open made is removed again.
TEST(NewFileLogger, APathThatReachesAGuardedFileIsATraceFileThatCannotBeOpened) {
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    // The guarded file's bytes before the trace; none: not made yet.
    std::optional<std::string> before;
    // Makes what the path needs beside the guarded file dir/cfg/config.json
    // and gives the path.
    std::function<std::string(const TempDir&)> path;
  } cases[] = {
      {"the file by its path", "{}\n", [](const TempDir& d) { return d.Sub("cfg/config.json"); }},
      {"an empty file by its path", "", [](const TempDir& d) { return d.Sub("cfg/config.json"); }},
      {"the file by another spelling", "{}\n", [](const TempDir& d) { return d.Sub("cfg/../cfg/./config.json"); }},
      {"the file through a link", "{}\n",
       [](const TempDir& d) {
         fs::create_symlink(d.Sub("cfg/config.json"), d.Sub("trace.log"));
         return d.Sub("trace.log");
       }},
      {"the file not made yet by its path", std::nullopt, [](const TempDir& d) { return d.Sub("cfg/config.json"); }},
      {"the file not made yet through a link", std::nullopt,
       [](const TempDir& d) {
         fs::create_symlink(d.Sub("cfg/config.json"), d.Sub("trace.log"));
         return d.Sub("trace.log");
       }},
      {"the file not made yet through two links", std::nullopt,
       [](const TempDir& d) {
         fs::create_symlink(d.Sub("cfg/config.json"), d.Sub("first.log"));
         fs::create_symlink(d.Sub("first.log"), d.Sub("trace.log"));
         return d.Sub("trace.log");
       }},
      {"the file not made yet through a link to its folder", std::nullopt,
       [](const TempDir& d) {
         fs::create_symlink(d.Sub("cfg"), d.Sub("folder"));
         fs::create_symlink(d.Sub("folder/config.json"), d.Sub("trace.log"));
         return d.Sub("trace.log");
       }},
      {"the file not made yet, .. after a link into its folder", std::nullopt,
       [](const TempDir& d) {
         fs::create_directory(d.Sub("cfg/inner"));
         fs::create_symlink(d.Sub("cfg/inner"), d.Sub("into"));
         return d.Sub("into/../config.json");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string guarded = dir.Sub("cfg/config.json");
    fs::create_directory(dir.Sub("cfg"));
    if (c.before) WriteAll(guarded, *c.before);
    const std::string path = c.path(dir);
    std::string text;
    {
      CapturedStream captured(dir.Sub("stderr"));
      auto printer = NewFileLogger(path, {dir.Sub("other.json"), guarded});
      printer->Println({"traced"});
      EXPECT_EQ(printer->Close(), nullptr);
      text = captured.Text();
    }
    EXPECT_EQ(text, "An error occurred when creating log file '" + path + "':\nopen " + path +
                        ": Is a configuration file\n\ntraced\n");
    EXPECT_EQ(fs::exists(guarded), c.before.has_value());
    if (c.before) {
      EXPECT_EQ(ReadAll(guarded), *c.before);
    }
  }
}

// Without guarded files, or beside them, a path is a trace file as any other.
TEST(NewFileLogger, AFileBesideTheGuardedOnesHoldsTheTrace) {
  TempDir dir;
  const std::string guarded = dir.Sub("config.json");
  WriteAll(guarded, "{}\n");
  for (const std::string& path : {dir.Sub("trace.log"), dir.Sub("config.json.log")}) {
    auto printer = NewFileLogger(path, {guarded});
    printer->Println({"traced"});
    EXPECT_EQ(printer->Close(), nullptr);
    EXPECT_EQ(ReadAll(path), "traced\n") << path;
  }
  auto unguarded = NewFileLogger(guarded);
  unguarded->Println({"traced"});
  EXPECT_EQ(unguarded->Close(), nullptr);
  EXPECT_EQ(ReadAll(guarded), "{}\ntraced\n") << "guarded only when given";
}

// A writer whose first write fails; it counts the writes asked of it.
class FailingFirstWrite final : public platform::io::Writer {
 public:
  error Write(std::string_view bytes) override {
    if (++writes == 1) return platform::errors::New("write: Broken pipe");
    written += bytes;
    return nullptr;
  }
  int writes = 0;
  std::string written;
};

// After a failed write (a reader that has gone) the printer writes no more:
// a trace with a piece missing in its middle would mislead.
TEST(loggerImpl, TheFirstFailedWriteEndsItsOutput) {
  auto sink = std::make_shared<FailingFirstWrite>();
  loggerImpl printer(sink);
  printer.Println({"lost"});
  printer.Println({"after"});
  printer.Printf("%s", {"more"});
  printer.Print({"last"});
  EXPECT_EQ(sink->writes, 1);
  EXPECT_EQ(sink->written, "");
}

TEST(loggerImpl, AddsANewlineOnlyWhenMissingAndKeepsMessagesWhole) {
  auto sink = std::make_shared<platform::io::StringWriter>();
  loggerImpl printer(sink);
  printer.Print({"a\n"});
  printer.Print({""});
  printer.Printf("%d", {5});
  EXPECT_EQ(sink->Text(), "a\n\n5\n");

  auto many = std::make_shared<platform::io::StringWriter>();
  loggerImpl shared(many);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&shared] {
      for (int i = 0; i < 200; ++i) shared.Println({"0123456789", "abcdefghij"});
    });
  }
  for (auto& thread : threads) thread.join();
  const std::string text = many->Text();
  EXPECT_EQ(text.size(), 800u * 22u);
  for (std::size_t at = 0; at < text.size(); at += 22) {
    ASSERT_EQ(text.substr(at, 22), "0123456789 abcdefghij\n") << at;
  }
}

TEST(GlobalPrinter, DiscardsUntilReplacedAndNullRestoresTheDiscardingOne) {
  EXPECT_NE(dynamic_cast<NullLogger*>(GlobalPrinter().get()), nullptr);
  auto sink = std::make_shared<platform::io::StringWriter>();
  SetGlobalPrinter(std::make_shared<loggerImpl>(sink));
  GlobalPrinter()->Println({"seen"});
  SetGlobalPrinter(nullptr);
  GlobalPrinter()->Println({"dropped"});
  EXPECT_EQ(sink->Text(), "seen\n");
  EXPECT_NE(dynamic_cast<NullLogger*>(GlobalPrinter().get()), nullptr);
}

}  // namespace
}  // namespace wi::sdk::ostrix::trace

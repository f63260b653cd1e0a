#include "platform/os/append_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "platform/os/testing/temp_dir.h"

namespace wi::platform::os {
namespace {

using testing::ModeOf;
using testing::ReadAll;
using testing::TempDir;

// A write to a pipe without a reader fails with EPIPE instead of ending the
// test, as in the program, which ignores SIGPIPE too.
class IgnoredSigpipe {
 public:
  IgnoredSigpipe() { saved_ = ::signal(SIGPIPE, SIG_IGN); }
  ~IgnoredSigpipe() { ::signal(SIGPIPE, saved_); }

 private:
  sighandler_t saved_;
};

TEST(OpenAppendFile, CreatesAnOwnerOnlyFileOpenForAppendingAlone) {
  TempDir dir;
  const std::string path = dir.Sub("trace.log");
  for (const std::string line : {"one\n", "two\n"}) {
    const int fd = OpenAppendFile(path, 0600);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const int flags = ::fcntl(fd, F_GETFL);
    EXPECT_EQ(flags & O_ACCMODE, O_WRONLY) << "never a reading end";
    EXPECT_NE(flags & O_APPEND, 0);
    EXPECT_EQ(flags & O_NONBLOCK, 0) << "writes wait as they do into any pipe";
    EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << "not inherited by child processes";
    EXPECT_EQ(::write(fd, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    ::close(fd);
  }
  EXPECT_EQ(ReadAll(path), "one\ntwo\n");
  EXPECT_EQ(ModeOf(path), 0600u);
}

// The open must not wait for a reader: it is made on a thread of its own, and
// a reader that comes after a minute frees one that waited, which fails the
// test instead of hanging it.
TEST(OpenAppendFile, AFifoWithoutAReaderFailsAtOnce) {
  TempDir dir;
  const std::string fifo = dir.Sub("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto opened = std::async(std::launch::async, [&fifo] {
    const int fd = OpenAppendFile(fifo, 0600);
    const int failure = errno;
    if (fd >= 0) ::close(fd);
    return fd < 0 ? failure : 0;
  });
  if (opened.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
    ADD_FAILURE() << "the open waited for a reader";
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    opened.wait();
    ::close(reader);
    return;
  }
  EXPECT_EQ(opened.get(), ENXIO);
}

// A pipe named by its /dev/fd path, as a shell's >(command) names it: open
// while it has a reader, and once the reader has gone a write fails, where a
// descriptor that was also a reading end would fill the pipe and then wait.
TEST(OpenAppendFile, APipeWhoseReaderGoesFailsWrites) {
  IgnoredSigpipe ignored;
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string path = "/dev/fd/" + std::to_string(ends[1]);
  if (!std::filesystem::exists(path)) {
    ::close(ends[0]);
    ::close(ends[1]);
    GTEST_SKIP() << "no /dev/fd here";
  }
  const int fd = OpenAppendFile(path, 0600);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  ::close(ends[1]);
  ASSERT_EQ(::write(fd, "x", 1), 1);
  char got = 0;
  EXPECT_EQ(::read(ends[0], &got, 1), 1);
  EXPECT_EQ(got, 'x');
  EXPECT_EQ(::fcntl(fd, F_GETFL) & O_ACCMODE, O_WRONLY) << "the descriptor is no reading end";
  ::close(ends[0]);
  errno = 0;
  EXPECT_EQ(::write(fd, "y", 1), -1);
  EXPECT_EQ(errno, EPIPE);
  ::close(fd);
}

// Whether the open made the file, and where a symbolic link leads: a link to a
// file not made yet is followed and the file made at its end, as a missing
// file is; an existing file, also through a link, is not made; a failed open
// made nothing.
TEST(OpenAppendFile, TellsWhetherItMadeTheFile) {
  const struct {
    const char* name;
    // Prepares the folder; gives the path to open and the file it reaches.
    std::function<std::pair<std::string, std::string>(const TempDir&)> prepare;
    bool created;
    int failure;
  } cases[] = {
      {"a missing file",
       [](const TempDir& d) {
         return std::pair{d.Sub("new.log"), d.Sub("new.log")};
       },
       true, 0},
      {"an existing file",
       [](const TempDir& d) {
         testing::WriteAll(d.Sub("old.log"), "kept\n");
         return std::pair{d.Sub("old.log"), d.Sub("old.log")};
       },
       false, 0},
      {"a link to a file not made yet",
       [](const TempDir& d) {
         std::filesystem::create_symlink(d.Sub("target.log"), d.Sub("link.log"));
         return std::pair{d.Sub("link.log"), d.Sub("target.log")};
       },
       true, 0},
      {"a chain of two links to a file not made yet",
       [](const TempDir& d) {
         std::filesystem::create_symlink(d.Sub("target.log"), d.Sub("first.log"));
         std::filesystem::create_symlink(d.Sub("first.log"), d.Sub("second.log"));
         return std::pair{d.Sub("second.log"), d.Sub("target.log")};
       },
       true, 0},
      {"a relative link to a file not made yet",
       [](const TempDir& d) {
         std::filesystem::create_directory(d.Sub("inner"));
         std::filesystem::create_symlink("inner/target.log", d.Sub("link.log"));
         return std::pair{d.Sub("link.log"), d.Sub("inner/target.log")};
       },
       true, 0},
      {"a link to an existing file",
       [](const TempDir& d) {
         testing::WriteAll(d.Sub("old.log"), "kept\n");
         std::filesystem::create_symlink(d.Sub("old.log"), d.Sub("link.log"));
         return std::pair{d.Sub("link.log"), d.Sub("old.log")};
       },
       false, 0},
      {"a missing folder",
       [](const TempDir& d) {
         return std::pair{d.Sub("missing/new.log"), d.Sub("missing/new.log")};
       },
       false, ENOENT},
      {"a link into a missing folder",
       [](const TempDir& d) {
         std::filesystem::create_symlink(d.Sub("missing/target.log"), d.Sub("link.log"));
         return std::pair{d.Sub("link.log"), d.Sub("missing/target.log")};
       },
       false, ENOENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto [path, reached] = c.prepare(dir);
    const bool existed = std::filesystem::exists(reached);
    bool created = !c.created;
    errno = 0;
    const int fd = OpenAppendFile(path, 0600, created);
    const int failure = fd < 0 ? errno : 0;
    EXPECT_EQ(created, c.created);
    EXPECT_EQ(failure, c.failure) << std::strerror(failure);
    if (fd < 0) {
      EXPECT_FALSE(std::filesystem::exists(reached));
      continue;
    }
    ASSERT_EQ(::write(fd, "added\n", 6), 6);
    ::close(fd);
    EXPECT_EQ(ReadAll(reached), existed ? "kept\nadded\n" : "added\n");
    if (c.created) {
      EXPECT_EQ(ModeOf(reached), 0600u);
    }
  }
}

// A pipe that is there is opened, not made.
TEST(OpenAppendFile, APipeIsNotMade) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string path = "/dev/fd/" + std::to_string(ends[1]);
  if (!std::filesystem::exists(path)) {
    ::close(ends[0]);
    ::close(ends[1]);
    GTEST_SKIP() << "no /dev/fd here";
  }
  bool created = true;
  const int fd = OpenAppendFile(path, 0600, created);
  EXPECT_GE(fd, 0) << std::strerror(errno);
  EXPECT_FALSE(created);
  if (fd >= 0) ::close(fd);
  ::close(ends[0]);
  ::close(ends[1]);
}

}  // namespace
}  // namespace wi::platform::os

/*
 * Checks which standard streams a path names by moving descriptors 1 and 2 of the test process
 * onto files, a pipe or nothing. One table drives it: each row redirects both streams, asks about
 * a path, restores them and then compares. The files and the pipe stay open until the last row is
 * done, since rows share their descriptors.
 */
#include "platform/os/named_standard_streams.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/testing/temp_dir.h"

namespace wi::platform::os {
namespace {

using testing::TempDir;

// Standard output and standard error on the given descriptors (-1: closed)
// for the life of the object. Nothing may print to them meanwhile, the test's
// own failure messages among them.
class StandardStreamsOn {
 public:
  // Keeps duplicates of both originals, so that pointing or closing 1 and 2 leaves something to
  // restore.
  StandardStreamsOn(int output, int error) {
    saved_output_ = ::dup(1);
    saved_error_ = ::dup(2);
    Point(1, output);
    Point(2, error);
  }
  ~StandardStreamsOn() {
    ::dup2(saved_output_, 1);
    ::dup2(saved_error_, 2);
    ::close(saved_output_);
    ::close(saved_error_);
  }

 private:
  static void Point(int stream, int fd) {
    if (fd >= 0) {
      ::dup2(fd, stream);
    } else {
      ::close(stream);
    }
  }
  int saved_output_;
  int saved_error_;
};

// Turns the pair into text, so that one EXPECT_EQ compares both flags and a failure reads, say,
// "output yes, error no".
std::string Shown(const NamedStandardStreams& named) {
  return std::string("output ") + (named.output ? "yes" : "no") + ", error " + (named.error ? "yes" : "no");
}

TEST(StandardStreamsNamedBy, TheFileBehindEachStreamByAnyOfItsNames) {
  TempDir dir;
  const std::string out = dir.Sub("out.txt");
  const std::string err = dir.Sub("err.txt");
  const std::string other = dir.Sub("other.txt");
  const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int other_fd = ::open(other.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_TRUE(out_fd >= 0 && err_fd >= 0 && other_fd >= 0);
  std::filesystem::create_symlink(out, dir.Sub("link-to-out"));
  int pipe_ends[2];
  ASSERT_EQ(::pipe2(pipe_ends, O_CLOEXEC), 0);

  // Both ends of a pipe are expected to count as one file: with pipe_ends[1] as output, the
  // /dev/fd path of pipe_ends[0] still names output. With output at -1, /dev/stdout names neither
  // stream, though error is open.
  const struct {
    const char* what;
    int output;
    int error;
    std::string path;
    bool output_named;
    bool error_named;
  } cases[] = {
      {"standard output's file", out_fd, err_fd, out, true, false},
      {"standard error's file", out_fd, err_fd, err, false, true},
      {"a link to standard output's file", out_fd, err_fd, dir.Sub("link-to-out"), true, false},
      {"/dev/stdout", out_fd, err_fd, "/dev/stdout", true, false},
      {"/dev/stderr", out_fd, err_fd, "/dev/stderr", false, true},
      {"another file", out_fd, err_fd, other, false, false},
      {"a missing file", out_fd, err_fd, dir.Sub("missing.txt"), false, false},
      {"the file of both, as after 2>&1", out_fd, out_fd, out, true, true},
      {"/dev/stdout on a pipe", pipe_ends[1], err_fd, "/dev/stdout", true, false},
      {"the pipe by its other end", pipe_ends[1], err_fd, "/dev/fd/" + std::to_string(pipe_ends[0]), true, false},
      {"/dev/stdout when it is closed", -1, err_fd, "/dev/stdout", false, false},
  };
  for (const auto& c : cases) {
    // Declared outside the block below, whose end restores the streams, so that EXPECT_EQ prints a
    // failure to the real ones.
    NamedStandardStreams named;
    {
      StandardStreamsOn streams(c.output, c.error);
      named = StandardStreamsNamedBy(c.path);
    }
    EXPECT_EQ(Shown(named), Shown({c.output_named, c.error_named})) << c.what;
  }
  for (const int fd : {out_fd, err_fd, other_fd, pipe_ends[0], pipe_ends[1]}) ::close(fd);
}

}  // namespace
}  // namespace wi::platform::os

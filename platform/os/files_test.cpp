/*
 * Runs the file functions against a real file system, each test in a temporary folder of its own.
 * A test sets up files, links or FIFOs there, makes the call, and then looks at the error, the
 * bytes, the mode and often the number of entries left in the folder, which is how a forgotten
 * temporary file shows. Failures are provoked by a lowered file size limit, by failing allocations
 * and by a child process without root's rights. The limit and the failing allocations act on the
 * test's own process, so they are ended before the results are looked at. Reads that might block
 * or never end run in child processes.
 */
#include "platform/os/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <new>

#include "platform/os/testing/held_fifo.h"
#include "platform/os/testing/temp_dir.h"
#include "platform/os/testing/unprivileged.h"
#include "tests/support/failing_allocations.h"

namespace wi::platform::os {
namespace {

using testing::BecomeUnprivileged;
using testing::HeldFifo;
using testing::ModeOf;
using testing::ReadAll;
using testing::TempDir;
using testing::WriteAll;

// Lowers the largest file size this process may write, so that a write past
// it fails midway as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // Ignored before the limit is lowered: by default SIGXFSZ ends the process, while with the
    // signal ignored the write just returns EFBIG.
    old_signal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lowered = old_;
    // Only the soft limit goes down. The hard limit stays as copied, because a process without
    // privileges could not raise it again in the destructor.
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    // Put back last, so that the signal is still ignored for as long as the lowered limit holds.
    std::signal(SIGXFSZ, old_signal_);
  }

 private:
  rlimit old_{};
  void (*old_signal_)(int) = nullptr;
};

// Counts the direct entries of whatever kind, links and FIFOs too. Names starting with a dot count
// as well; only "." and ".." are left out by the iterator.
std::size_t FilesIn(const std::string& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(ReadFile, MissingFileIsNotExistAndNamesThePath) {
  TempDir dir;
  auto read = ReadFile(dir.Sub("none.json"));
  ASSERT_FALSE(read);
  EXPECT_TRUE(IsNotExist(read.error()));
  EXPECT_NE(read.error()->Error().find(dir.Sub("none.json")), std::string::npos);
  // A folder is there but cannot be read as a file, so the read must fail without looking like a
  // missing file.
  auto folder = ReadFile(dir.path());
  ASSERT_FALSE(folder);
  EXPECT_FALSE(IsNotExist(folder.error()));
}

TEST(ReadFile, ReadsEveryByteWhateverTheSizeTheFileTells) {
  TempDir dir;
  // Nothing, a single byte, both sides of a 4096 byte page, and a size that is no multiple of it.
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4095}, std::size_t{4096}, std::size_t{300000}}) {
    std::string bytes(size, '\0');
    // The pattern repeats every 26 bytes, which does not divide 4096 (the remainder is 14), so a
    // page lost or read twice shifts the letters and the comparison fails.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
    WriteAll(dir.Sub("f"), bytes);
    auto read = ReadFile(dir.Sub("f"));
    ASSERT_TRUE(read) << size;
    EXPECT_EQ(*read, bytes) << size;
  }
  // A file that tells no size (procfs), longer than the first read's room, is
  // read to its end all the same.
  auto maps = ReadFile("/proc/self/smaps");
  ASSERT_TRUE(maps);
  EXPECT_GT(maps->size(), 8192u);
  EXPECT_NE(maps->find("\nRss:"), std::string::npos);
  // The text ends with a line end, so a read that stopped within a line is noticed.
  EXPECT_EQ(maps->back(), '\n');
}

// A file of the given size without data blocks: cheap however large.
void MakeSparse(const std::string& path, off_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  // Growing an empty file this way leaves a hole that reads as zeros, so even half a gigabyte
  // takes next to no disk space.
  EXPECT_EQ(::ftruncate(fd, size), 0);
  ::close(fd);
}

// Each read runs in a child that an alarm ends if the read waits or never
// ends, so a failure shows as such instead of a hang.
TEST(ReadFile, AnythingButARegularFileWithinTheLimitFailsNamingThePath) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.Sub("fifo").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("fifo", dir.Sub("to-fifo").c_str()), 0);
  ASSERT_EQ(::symlink("/dev/zero", dir.Sub("to-zero").c_str()), 0);
  ASSERT_EQ(::symlink("/dev/urandom", dir.Sub("to-urandom").c_str()), 0);
  ASSERT_EQ(::mkdir(dir.Sub("folder").c_str(), 0700), 0);
  // One byte past the limit: 512 MiB is 536870912 bytes, the file has 536870913.
  MakeSparse(dir.Sub("huge"), static_cast<off_t>(kMaxReadFileSize) + 1);
  const std::string not_regular = ": Not a regular file";
  const std::string too_large = ": File too large";
  struct Case {
    std::string path;
    std::size_t max_size;
    std::string error;
  };
  const Case cases[] = {
      {dir.Sub("fifo"), kMaxReadFileSize, "open " + dir.Sub("fifo") + not_regular},
      {dir.Sub("to-fifo"), kMaxReadFileSize, "open " + dir.Sub("to-fifo") + not_regular},
      {dir.Sub("to-zero"), kMaxReadFileSize, "open " + dir.Sub("to-zero") + not_regular},
      {dir.Sub("to-urandom"), kMaxReadFileSize, "open " + dir.Sub("to-urandom") + not_regular},
      {dir.Sub("folder"), kMaxReadFileSize, "open " + dir.Sub("folder") + not_regular},
      {dir.Sub("huge"), kMaxReadFileSize, "read " + dir.Sub("huge") + too_large},
      // Tells no size, and grows past the limit while it is read.
      {"/proc/self/smaps", 4096, "read /proc/self/smaps" + too_large},
  };
  for (const Case& c : cases) {
    // Exit code 0 stands for the exact error text. If the alarm fires, the child dies by SIGALRM
    // instead of exiting, which also fails the expectation. Leaving through _Exit skips the
    // destructors, so the child does not clean up the folder the parent still uses.
    EXPECT_EXIT(
        {
          ::alarm(60);
          auto read = ReadFile(c.path, c.max_size);
          const std::string got = read ? std::to_string(read->size()) + " bytes read" : read.error()->Error();
          const bool as_expected = !read && got == c.error && !IsNotExist(read.error());
          if (!as_expected) std::fprintf(stderr, "%s\n", got.c_str());
          std::_Exit(as_expected ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << c.path;
  }
  // With bytes waiting in the FIFO and its ends held open, so that no open
  // waits, a read that took any before it looked at the file shows.
  HeldFifo fifo(dir.Sub("fifo"), "waiting");
  ASSERT_TRUE(fifo.Ready());
  for (const std::string name : {"fifo", "to-fifo"}) {
    EXPECT_EXIT(
        {
          ::alarm(60);
          auto read = ReadFile(dir.Sub(name));
          std::_Exit(!read && read.error()->Error() == "open " + dir.Sub(name) + not_regular ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << name;
  }
  // Checked in the parent: the FIFO's buffer belongs to the kernel and is shared by the processes,
  // so bytes taken by a child would be missing here.
  EXPECT_EQ(fifo.Contents(), "waiting") << "a read took bytes from the FIFO";
}

TEST(ReadFile, RegularFileUpToTheLimitReadsWholeAlsoThroughALink) {
  TempDir dir;
  std::string bytes(5000, '\0');
  // Values 0 to 250 in turn, starting with a NUL byte, so content handled as a C string would come
  // back empty. Byte 4096 is 80 and not 0, so a misplaced page shows too.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  WriteAll(dir.Sub("f"), bytes);
  ASSERT_EQ(::symlink("f", dir.Sub("link").c_str()), 0);
  for (const std::string& path : {dir.Sub("f"), dir.Sub("link")}) {
    // The limit is inclusive: 5000 bytes pass with a limit of 5000, and fail below with 4999.
    for (const std::size_t max_size : {std::size_t{5000}, std::size_t{5001}, kMaxReadFileSize}) {
      auto read = ReadFile(path, max_size);
      ASSERT_TRUE(read) << path << " " << max_size << ": " << read.error()->Error();
      EXPECT_EQ(*read, bytes) << path << " " << max_size;
    }
    auto over = ReadFile(path, 4999);
    ASSERT_FALSE(over) << path;
    EXPECT_EQ(over.error()->Error(), "read " + path + ": File too large");
  }
}

TEST(MkdirAll, CreatesTheChainWithTheModeAndLeavesExistingFolders) {
  TempDir dir;
  ::mkdir(dir.Sub("old").c_str(), 0755);
  ::chmod(dir.Sub("old").c_str(), 0755);
  // Only a, b and c are missing. The folder above them has mode 0755 and must keep it although
  // 0700 is asked for.
  ASSERT_EQ(MkdirAll(dir.Sub("old/a/b/c"), 0700), nullptr);
  EXPECT_EQ(ModeOf(dir.Sub("old")), 0755u);
  EXPECT_EQ(ModeOf(dir.Sub("old/a")), 0700u);
  EXPECT_EQ(ModeOf(dir.Sub("old/a/b/c")), 0700u);
  EXPECT_EQ(MkdirAll(dir.Sub("old/a/b/c"), 0700), nullptr);
  WriteAll(dir.Sub("file"), "x");
  // A regular file stands where a parent folder is needed, so the chain cannot be made.
  EXPECT_NE(MkdirAll(dir.Sub("file/sub"), 0700), nullptr);
}

TEST(WriteFileAtomic, NewFileGetsTheModeAndExistingFileKeepsItsMode) {
  TempDir dir;
  const std::string path = dir.Sub("config.json");
  ASSERT_EQ(WriteFileAtomic(path, "first", 0600), nullptr);
  EXPECT_EQ(ReadAll(path), "first");
  EXPECT_EQ(ModeOf(path), 0600u);
  ::chmod(path.c_str(), 0640);
  // The mode argument 0600 counts only for a new file; this one was changed to 0640 and must stay
  // so.
  ASSERT_EQ(WriteFileAtomic(path, "second", 0600), nullptr);
  EXPECT_EQ(ReadAll(path), "second");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(FilesIn(dir.path()), 1u) << "no temporary file may stay behind";
}

TEST(WriteFileAtomic, FailedWriteMidwayLeavesTheOldFileWhole) {
  TempDir dir;
  const std::string path = dir.Sub("config.json");
  const std::string old_content(100, 'o');
  WriteAll(path, old_content);
  error err;
  {
    // The old 100 bytes fit under the limit and the new 5000 do not, so the write breaks off after
    // at most 200 bytes. Written in place, that would have destroyed the old content. The block
    // ends the limit before the checks.
    FileSizeLimit limit(200);
    err = WriteFileAtomic(path, std::string(5000, 'n'), 0600);
  }
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(ReadAll(path), old_content);
  EXPECT_EQ(FilesIn(dir.path()), 1u);
}

// Running out of memory anywhere in a save or a first write leaves no
// temporary file, and the file whole: as it was, or with the new content.
TEST(WriteFileAtomic, RunningOutOfMemoryAnywhereLeavesNoTemporaryFileAndTheFileWhole) {
  TempDir dir;
  const std::string path = dir.Sub("config.json");
  const std::string old_content(100, 'o');
  const std::string new_content(5000, 'n');
  using Write = error (*)(std::string_view, std::string_view, mode_t);
  for (const Write write : {Write(&WriteFileAtomic), Write(&CreateFileExclusive)}) {
    const bool exclusive = write == Write(&CreateFileExclusive);
    bool finished = false;
    // Each round lets a later allocation fail, until the call gets through and returns no error. A
    // call that throws or returns an error leaves finished false, and the next round begins.
    for (long at = 0; !finished; ++at) {
      // Bounds the loop should the call never succeed.
      ASSERT_LT(at, 1000);
      if (exclusive) {
        // Every round needs the same start: no file for the exclusive create, the old content for
        // the replacement. An earlier round may have left the new file in place.
        std::filesystem::remove(path);
      } else {
        WriteAll(path, old_content);
      }
      tests::support::FailAllocations(at, true);
      try {
        finished = write(path, new_content, 0600) == nullptr;
      } catch (const std::bad_alloc&) {
      }
      // Stopped before the checks, which allocate memory themselves.
      tests::support::StopFailingAllocations();
      // Past the rename the file is in place although the call ran out of memory.
      const bool present = std::filesystem::exists(path);
      EXPECT_EQ(FilesIn(dir.path()), present ? 1u : 0u) << "allocation " << at;
      // Only the exclusive create may end without a file; a replacement must leave one, old or
      // new.
      EXPECT_TRUE(present || exclusive) << "allocation " << at;
      if (present) {
        const std::string content = ReadAll(path);
        // The new content is right in any round. The old 100 bytes are accepted only from a
        // replacement that did not finish; any other length is a partly written file.
        EXPECT_TRUE(content == new_content || (!finished && content == old_content && !exclusive))
            << "allocation " << at << ": " << content.size() << " bytes";
      }
    }
  }
}

TEST(WriteFileAtomic, FollowsASymbolicLink) {
  TempDir dir;
  WriteAll(dir.Sub("real.json"), "old");
  ASSERT_EQ(::symlink("real.json", dir.Sub("link.json").c_str()), 0);
  ASSERT_EQ(WriteFileAtomic(dir.Sub("link.json"), "new", 0600), nullptr);
  // A rename over the link itself would have turned it into a regular file and left real.json with
  // the old bytes.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Sub("link.json")));
  EXPECT_EQ(ReadAll(dir.Sub("real.json")), "new");
}

TEST(WriteFileAtomic, NeverReplacesAFifoNorWhatALinkNames) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.Sub("fifo").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("fifo", dir.Sub("link").c_str()), 0);
  for (const std::string name : {"fifo", "link"}) {
    error err = WriteFileAtomic(dir.Sub(name), "new", 0600);
    ASSERT_NE(err, nullptr) << name;
    // The error names the FIFO even when the call was given the link, as the link is resolved
    // first.
    EXPECT_EQ(err->Error(), "open " + dir.Sub("fifo") + ": Not a regular file") << name;
    EXPECT_TRUE(std::filesystem::is_fifo(dir.Sub("fifo"))) << name;
    EXPECT_EQ(FilesIn(dir.path()), 2u) << name << ": no temporary file may stay behind";
  }
}

// Run in a child process that is not root (permissions do not bind root).
TEST(WriteFileAtomic, UnwritableFolderIsAnErrorAndTheFileStays) {
  // In this style the child runs the test program anew rather than going on from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TempDir dir;
  WriteAll(dir.Sub("config.json"), "old");
  // Without write permission on the folder no temporary file can be made in it. Exit code 3 tells
  // that the rights could not be dropped, 1 that the save went through or the content changed.
  EXPECT_EXIT(
      {
        if (!BecomeUnprivileged({dir.path()})) std::_Exit(3);
        ::chmod(dir.path().c_str(), 0500);
        const bool refused = WriteFileAtomic(dir.Sub("config.json"), "new", 0600) != nullptr;
        ::chmod(dir.path().c_str(), 0700);
        const bool kept = ReadAll(dir.Sub("config.json")) == "old";
        std::_Exit(refused && kept ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadAll(dir.Sub("config.json")), "old");
}

TEST(CreateFileExclusive, CreatesWholeOrReportsAnExistingFile) {
  TempDir dir;
  const std::string path = dir.Sub("config.json");
  ASSERT_EQ(CreateFileExclusive(path, "{}", 0600), nullptr);
  EXPECT_EQ(ReadAll(path), "{}");
  EXPECT_EQ(ModeOf(path), 0600u);
  error again = CreateFileExclusive(path, "other", 0600);
  ASSERT_NE(again, nullptr);
  // Callers tell a taken name from other failures by this, so any error would not do.
  EXPECT_TRUE(IsExist(again));
  EXPECT_EQ(ReadAll(path), "{}");
  EXPECT_EQ(FilesIn(dir.path()), 1u);
}

TEST(CreateFileExclusive, FailedWriteLeavesNoFile) {
  TempDir dir;
  const std::string path = dir.Sub("config.json");
  error err;
  {
    // Ten bytes at most can be written of 5000, and neither the target nor a temporary file may
    // remain of them.
    FileSizeLimit limit(10);
    err = CreateFileExclusive(path, std::string(5000, 'n'), 0600);
  }
  ASSERT_NE(err, nullptr);
  EXPECT_FALSE(Exists(path));
  EXPECT_EQ(FilesIn(dir.path()), 0u);
}

TEST(Exists, FilesAndFoldersAndNothing) {
  TempDir dir;
  EXPECT_TRUE(Exists(dir.path()));
  EXPECT_FALSE(Exists(dir.Sub("nothing")));
  // An empty file exists as much as any other.
  WriteAll(dir.Sub("f"), "");
  EXPECT_TRUE(Exists(dir.Sub("f")));
}

}  // namespace
}  // namespace wi::platform::os

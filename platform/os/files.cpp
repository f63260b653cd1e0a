#include "platform/os/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "platform/os/interrupts_held.h"
#include "platform/os/path.h"
#include "platform/os/signals.h"
#include "platform/os/write_fully.h"

namespace wi::platform::os {
namespace {

constexpr const char* kNotARegularFile = "Not a regular file";

// A fresh, unguessable file beside path, opened for writing.
struct TempFile {
  std::string path;
  int fd = -1;
};

Result<TempFile> CreateTempBeside(const std::string& target, mode_t mode) {
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  const std::string folder = DirName(target);
  const std::string stem = "." + BaseName(target) + ".tmp-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(rng()));
    std::string candidate = JoinPath({folder, stem + suffix});
    // An interrupt waits until the file is registered, and from then on
    // removes it rather than leaving it behind.
    const InterruptsHeld held;
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      RegisterTemporaryFile(candidate);
      return TempFile{std::move(candidate), fd};
    }
    if (errno != EEXIST) return errors::Fail(NewPathError("create temporary file for", target, errno));
  }
  return errors::Fail(NewPathError("create temporary file for", target, EEXIST));
}

// Writes and flushes the bytes to a new temporary file; on failure nothing is left behind.
Result<std::string> WriteTemp(const std::string& target, std::string_view bytes, mode_t mode, const struct stat* keep) {
  auto temp = CreateTempBeside(target, mode);
  if (!temp) return errors::Fail(temp.error());
  int code = 0;
  std::string op = "write";
  if (keep != nullptr) {
    if (::fchmod(temp->fd, keep->st_mode & 07777) != 0) {
      code = errno;
      op = "chmod";
    }
    // Keeping the owner needs privileges; without them the caller owns the new file.
    if (code == 0 && (keep->st_uid != ::geteuid() || keep->st_gid != ::getegid())) {
      (void)!::fchown(temp->fd, keep->st_uid, keep->st_gid);
    }
  }
  if (code == 0) code = WriteFully(temp->fd, bytes);
  if (code == 0 && ::fsync(temp->fd) != 0) {
    code = errno;
    op = "sync";
  }
  if (::close(temp->fd) != 0 && code == 0) {
    code = errno;
    op = "close";
  }
  if (code != 0) {
    ::unlink(temp->path.c_str());
    ForgetTemporaryFile(temp->path);
    return errors::Fail(NewPathError(op, target, code));
  }
  return std::move(temp->path);  // a copy could run out of memory with the file made
}

void SyncFolder(const std::string& file) {
  int fd = ::open(DirName(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The file a path names: the target of a symbolic link, else the path itself.
std::string ResolveTarget(const std::string& path) {
  struct stat link_status {};
  if (::lstat(path.c_str(), &link_status) != 0 || !S_ISLNK(link_status.st_mode)) return path;
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

}  // namespace

bool Exists(std::string_view path) {
  struct stat status {};
  return ::stat(std::string(path).c_str(), &status) == 0;
}

Result<std::string> ReadFile(std::string_view path_view, std::size_t max_size) {
  const std::string path(path_view);
  // Without O_NONBLOCK the open of a FIFO would wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errors::Fail(NewPathError("open", path, errno));
  // Closed on every way out, running out of memory included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  const auto fail = [&](std::string op, int code, std::string reason = {}) {
    return errors::Fail(NewPathError(std::move(op), path, code, std::move(reason)));
  };
  struct stat status {};
  if (::fstat(fd, &status) != 0) return fail("stat", errno);
  // A FIFO, a device or a folder could block a read or never end.
  if (!S_ISREG(status.st_mode)) return fail("open", EINVAL, kNotARegularFile);
  if (static_cast<std::uintmax_t>(status.st_size) > max_size) return fail("read", EFBIG);
  // At most one byte past the limit is read: enough to see a file that grew
  // past it, whatever size it told.
  const std::size_t limit = std::min(max_size, std::numeric_limits<std::size_t>::max() - 1) + 1;
  // Read straight into the result, sized from the file where it tells its
  // size (one byte more, so that the end shows without another allocation).
  // A buffer on the stack would cost a page fault for each of its pages at
  // every start: the stack probes touch them all.
  std::size_t expected = 4096;
  if (status.st_size > 0) expected = static_cast<std::size_t>(status.st_size) + 1;
  std::string content;
  content.reserve(std::min(expected, limit));
  for (;;) {
    if (content.size() > max_size) return fail("read", EFBIG);
    // A file that grew, or told no size: twice the room each time it fills.
    if (content.size() == content.capacity()) content.reserve(std::min(2 * content.capacity(), limit));
    const std::size_t used = content.size();
    const std::size_t room = std::min(content.capacity(), limit) - used;
    ssize_t n = 0;
    int code = 0;
    content.resize_and_overwrite(used + room, [&](char* data, std::size_t) {
      do {
        n = ::read(fd, data + used, room);
      } while (n < 0 && errno == EINTR);
      code = errno;
      return used + static_cast<std::size_t>(std::max<ssize_t>(n, 0));
    });
    if (n < 0) return fail("read", code);
    if (n == 0) break;
  }
  return content;
}

error MkdirAll(std::string_view path_view, mode_t mode) {
  const std::string path = CleanPath(path_view);
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return nullptr;
    return NewPathError("mkdir", path, ENOTDIR);
  }
  const std::string parent = DirName(path);
  if (parent != path && parent != "." && parent != std::string(1, kPathSeparator)) {
    if (error err = MkdirAll(parent, mode)) return err;
  }
  if (::mkdir(path.c_str(), mode) != 0) {
    int code = errno;
    // Made meanwhile by someone else: fine when it is a folder.
    if (code == EEXIST && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return nullptr;
    return NewPathError("mkdir", path, code);
  }
  return nullptr;
}

error WriteFileAtomic(std::string_view path_view, std::string_view bytes, mode_t new_mode) {
  const std::string target = ResolveTarget(std::string(path_view));
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return NewPathError("open", target, EISDIR);
  // A FIFO or a device is not replaced by a file.
  if (exists && !S_ISREG(existing.st_mode)) return NewPathError("open", target, EINVAL, kNotARegularFile);
  auto temp = WriteTemp(target, bytes, new_mode, exists ? &existing : nullptr);
  if (!temp) return temp.error();
  {
    // Put in place (or removed) and forgotten as one step.
    const InterruptsHeld held;
    if (::rename(temp->c_str(), target.c_str()) != 0) {
      int code = errno;
      ::unlink(temp->c_str());
      ForgetTemporaryFile(*temp);
      return NewPathError("rename", target, code);
    }
    ForgetTemporaryFile(*temp);
  }
  SyncFolder(target);
  return nullptr;
}

error CreateFileExclusive(std::string_view path_view, std::string_view bytes, mode_t mode) {
  const std::string target(path_view);
  if (Exists(target)) return NewPathError("create", target, EEXIST);
  auto temp = WriteTemp(target, bytes, mode, nullptr);
  if (!temp) return temp.error();
  int code = 0;
  {
    // Linked (or not), removed and forgotten as one step.
    const InterruptsHeld held;
    // A hard link appears whole and fails when the name is taken.
    if (::link(temp->c_str(), target.c_str()) != 0) code = errno;
    ::unlink(temp->c_str());
    ForgetTemporaryFile(*temp);
  }
  if (code == 0) {
    SyncFolder(target);
    return nullptr;
  }
  if (code == EEXIST) return NewPathError("create", target, EEXIST);
  if (code != EPERM && code != EXDEV && code != ENOTSUP && code != EOPNOTSUPP && code != EMLINK) {
    return NewPathError("create", target, code);
  }
  // File systems without hard links: create the name exclusively and fill it.
  int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return NewPathError("open", target, errno);
  int write_code = WriteFully(fd, bytes);
  if (write_code == 0 && ::fsync(fd) != 0) write_code = errno;
  if (::close(fd) != 0 && write_code == 0) write_code = errno;
  if (write_code != 0) {
    ::unlink(target.c_str());  // ours alone: made with O_EXCL just now
    return NewPathError("write", target, write_code);
  }
  return nullptr;
}

error RemoveFile(std::string_view path_view) {
  const std::string path(path_view);
  if (::unlink(path.c_str()) != 0) return NewPathError("remove", path, errno);
  return nullptr;
}

}  // namespace wi::platform::os

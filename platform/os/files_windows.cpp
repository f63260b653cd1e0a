// Files and folders on Windows. Paths are UTF-8 and go through the wide API.
// The system's error codes are turned into the errno values PathError holds, so
// IsNotExist and IsExist work the same on both sides. A mode without group and
// other bits (0600, 0700) becomes a protected access list for the owner and the
// system alone, the nearest Windows has to it. A temporary file is registered
// for removal on Ctrl-C and opened so that it can be deleted by name while it
// is being written.

#include "platform/os/files.h"

// windows.h first: the other system headers rely on its types.
#include <windows.h>
#include <aclapi.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <random>

#include "platform/os/errno_windows.h"
#include "platform/os/owner_only_access_windows.h"
#include "platform/os/path.h"
#include "platform/os/signals.h"
#include "platform/os/wide_text_windows.h"

namespace wi::platform::os {
namespace {

constexpr const char* kNotARegularFile = "Not a regular file";

int WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return LastErrno();
    bytes.remove_prefix(written);
  }
  return 0;
}

DWORD Attributes(const std::string& path) { return GetFileAttributesW(Widen(path).c_str()); }

bool IsFolder(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The existing file's access list goes to the new one, as the mode does on POSIX;
// best effort, like keeping the owner there.
void CopyAccess(const std::string& from, HANDLE to) {
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  std::wstring wide = Widen(from);
  if (GetNamedSecurityInfoW(wide.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr,
                            &descriptor) != ERROR_SUCCESS) {
    return;
  }
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  SECURITY_INFORMATION what = DACL_SECURITY_INFORMATION;
  if (GetSecurityDescriptorControl(descriptor, &control, &revision) && (control & SE_DACL_PROTECTED) != 0) {
    what |= PROTECTED_DACL_SECURITY_INFORMATION;
  }
  (void)SetSecurityInfo(to, SE_FILE_OBJECT, what, nullptr, nullptr, dacl, nullptr);
  LocalFree(descriptor);
}

// A temporary file's path, also in the wide form that removes it without
// allocating.
struct TempPath {
  std::string path;
  std::wstring wide;
};

// Writes and flushes the bytes to a new, unguessably named file beside the
// target; on failure, running out of memory included, nothing is left behind.
Result<TempPath> WriteTemp(const std::string& target, std::string_view bytes, mode_t mode, bool keep_access) {
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  const std::string folder = DirName(target);
  const std::string stem = "." + BaseName(target) + ".tmp-";
  OwnerOnlyAccess security(mode, false);
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(rng()));
    std::string path = JoinPath({folder, stem + suffix});
    std::wstring wide = Widen(path);
    // Shared for deletion only: the interrupt handler must be able to remove it by name.
    HANDLE file =
        CreateFileW(wide.c_str(), GENERIC_WRITE | WRITE_DAC, FILE_SHARE_DELETE,
                    keep_access ? nullptr : security.Attributes(), CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      const DWORD code = GetLastError();
      if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) continue;
      return errors::Fail(NewPathError("create temporary file for", target, ErrnoOf(code)));
    }
    try {
      // A Ctrl-C from here on removes the file rather than leaving it behind.
      RegisterTemporaryFile(path);
      if (keep_access) CopyAccess(target, file);
    } catch (const std::bad_alloc&) {
      CloseHandle(file);
      DeleteFileW(wide.c_str());
      ForgetTemporaryFile(path);
      throw;
    }
    std::string op = "write";
    int code = WriteAll(file, bytes);
    if (code == 0 && !FlushFileBuffers(file)) {
      code = LastErrno();
      op = "sync";
    }
    if (!CloseHandle(file) && code == 0) {
      code = LastErrno();
      op = "close";
    }
    if (code != 0) {
      DeleteFileW(wide.c_str());
      ForgetTemporaryFile(path);
      return errors::Fail(NewPathError(op, target, code));
    }
    return TempPath{std::move(path), std::move(wide)};
  }
  return errors::Fail(NewPathError("create temporary file for", target, EEXIST));
}

}  // namespace

bool Exists(std::string_view path) { return Attributes(std::string(path)) != INVALID_FILE_ATTRIBUTES; }

Result<std::string> ReadFile(std::string_view path_view, std::size_t max_size) {
  const std::string path(path_view);
  HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return errors::Fail(NewPathError("open", path, LastErrno()));
  // Closed on every way out, running out of memory included.
  struct Closer {
    HANDLE file;
    ~Closer() { CloseHandle(file); }
  } closer{file};
  const auto fail = [&](std::string op, int code, std::string reason = {}) {
    return errors::Fail(NewPathError(std::move(op), path, code, std::move(reason)));
  };
  // Only a file on a disk: a pipe, a console or another device could block a
  // read or never end.
  if (GetFileType(file) != FILE_TYPE_DISK) return fail("open", EINVAL, kNotARegularFile);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file, &info)) return fail("stat", LastErrno());
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return fail("open", EINVAL, kNotARegularFile);
  const unsigned long long size = (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  if (size > max_size) return fail("read", EFBIG);
  std::string content;
  char buffer[65536];
  for (;;) {
    if (content.size() > max_size) return fail("read", EFBIG);
    // At most one byte past the limit: enough to see a file that grew past it.
    const std::size_t left = max_size - content.size();
    const DWORD want = left < sizeof buffer ? static_cast<DWORD>(left + 1) : static_cast<DWORD>(sizeof buffer);
    DWORD got = 0;
    if (!::ReadFile(file, buffer, want, &got, nullptr)) return fail("read", LastErrno());
    if (got == 0) break;
    content.append(buffer, got);
  }
  return content;
}

error MkdirAll(std::string_view path_view, mode_t mode) {
  const std::string path = CleanPath(path_view);
  const DWORD attributes = Attributes(path);
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (IsFolder(attributes)) return nullptr;
    return NewPathError("mkdir", path, ENOTDIR);
  }
  const std::string parent = DirName(path);
  if (parent != path && parent != "." && parent != std::string(1, kPathSeparator)) {
    if (error err = MkdirAll(parent, mode)) return err;
  }
  OwnerOnlyAccess security(mode, true);
  if (!CreateDirectoryW(Widen(path).c_str(), security.Attributes())) {
    const int code = LastErrno();
    // Made meanwhile by someone else: fine when it is a folder.
    if (code == EEXIST && IsFolder(Attributes(path))) return nullptr;
    return NewPathError("mkdir", path, code);
  }
  return nullptr;
}

error WriteFileAtomic(std::string_view path_view, std::string_view bytes, mode_t new_mode) {
  const std::string target(path_view);
  const DWORD attributes = Attributes(target);
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (IsFolder(attributes)) return NewPathError("open", target, EISDIR);
  const std::wstring wide_target = Widen(target);
  auto temp = WriteTemp(target, bytes, new_mode, exists);
  if (!temp) return temp.error();
  if (!MoveFileExW(temp->wide.c_str(), wide_target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const int code = LastErrno();
    DeleteFileW(temp->wide.c_str());
    ForgetTemporaryFile(temp->path);
    return NewPathError("rename", target, code);
  }
  ForgetTemporaryFile(temp->path);
  return nullptr;
}

error CreateFileExclusive(std::string_view path_view, std::string_view bytes, mode_t mode) {
  const std::string target(path_view);
  if (Exists(target)) return NewPathError("create", target, EEXIST);
  const std::wstring wide_target = Widen(target);
  auto temp = WriteTemp(target, bytes, mode, false);
  if (!temp) return temp.error();
  // A move without the replace flag makes the whole file appear at once and
  // fails when the name is taken.
  if (MoveFileExW(temp->wide.c_str(), wide_target.c_str(), MOVEFILE_WRITE_THROUGH)) {
    ForgetTemporaryFile(temp->path);
    return nullptr;
  }
  const int code = LastErrno();
  DeleteFileW(temp->wide.c_str());
  ForgetTemporaryFile(temp->path);
  return NewPathError("create", target, code);
}

error RemoveFile(std::string_view path_view) {
  const std::string path(path_view);
  if (!DeleteFileW(Widen(path).c_str())) return NewPathError("remove", path, LastErrno());
  return nullptr;
}

}  // namespace wi::platform::os

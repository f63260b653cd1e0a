// The path is UTF-8 and goes through the wide API. A new file made with an
// owner-only mode (0600) gets the owner-only access list that the
// configuration files get; an existing file keeps its access. A pipe or a
// device (\\.\pipe\name, \\?\pipe\name, \\server\pipe\name, NUL) is opened for
// writing: on a pipe the appending access alone is the right to create an
// instance of it, not to write into it.
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cerrno>

#include "platform/os/append_file.h"
#include "platform/os/device_path_windows.h"
#include "platform/os/errno_windows.h"
#include "platform/os/owner_only_access_windows.h"
#include "platform/os/wide_text_windows.h"

namespace wi::platform::os {

int OpenAppendFile(const std::string& path, mode_t mode) {
  bool created = false;
  return OpenAppendFile(path, mode, created);
}

int OpenAppendFile(const std::string& path, mode_t mode, bool& created) {
  created = false;
  const std::wstring wide = Widen(path);
  const bool pipe_or_device = ReachesPipeOrDevice(wide);
  OwnerOnlyAccess security(mode, false);
  // On a disk, appending access alone, no reading: every write goes to the
  // end, whoever else writes. Reading the attributes (no data) lets the
  // file's identity be asked of the handle. A pipe or a device is never
  // created, and CreateFileW does not wait for a busy pipe's instance.
  const HANDLE file = pipe_or_device ? CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                                     : CreateFileW(wide.c_str(), FILE_APPEND_DATA | FILE_READ_ATTRIBUTES,
                                                   FILE_SHARE_READ | FILE_SHARE_WRITE, security.Attributes(),
                                                   OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    errno = LastErrno();
    return -1;
  }
  // OPEN_ALWAYS tells a file that was there by ERROR_ALREADY_EXISTS.
  const bool made = !pipe_or_device && GetLastError() != ERROR_ALREADY_EXISTS;
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), pipe_or_device ? _O_BINARY : _O_APPEND | _O_BINARY);
  if (fd < 0) {
    CloseHandle(file);
    errno = EMFILE;
    return -1;
  }
  created = made;
  return fd;
}

}  // namespace wi::platform::os

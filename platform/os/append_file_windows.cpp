// The path is UTF-8 and goes through the wide API. A new file made with an
// owner-only mode (0600) gets the owner-only access list that the
// configuration files get; an existing file keeps its access.
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cerrno>

#include "platform/os/append_file.h"
#include "platform/os/errno_windows.h"
#include "platform/os/owner_only_access_windows.h"
#include "platform/os/wide_text_windows.h"

namespace wi::platform::os {

int OpenAppendFile(const std::string& path, mode_t mode) {
  OwnerOnlyAccess security(mode, false);
  // Appending access alone, no reading: every write goes to the end, whoever
  // else writes.
  const HANDLE file = CreateFileW(Widen(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  security.Attributes(), OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    errno = LastErrno();
    return -1;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_APPEND | _O_BINARY);
  if (fd < 0) {
    CloseHandle(file);
    errno = EMFILE;
  }
  return fd;
}

}  // namespace wi::platform::os

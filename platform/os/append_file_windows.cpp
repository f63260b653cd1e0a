// The path is UTF-8 and goes through the wide API. Windows has no mode bits
// beyond read-only; the file is created readable and writable.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include "platform/os/append_file.h"
#include "platform/os/wide_text_windows.h"

namespace wi::platform::os {

int OpenAppendFile(const std::string& path, mode_t) {
  return _wopen(Widen(path).c_str(), _O_RDWR | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

}  // namespace wi::platform::os

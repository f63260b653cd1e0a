#include "platform/os/append_file.h"

#include <fcntl.h>

namespace wi::platform::os {

int OpenAppendFile(const std::string& path, mode_t mode) {
  return ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, mode);
}

}  // namespace wi::platform::os

#include "platform/os/named_standard_streams.h"

#include <sys/stat.h>

namespace wi::platform::os {

NamedStandardStreams StandardStreamsNamedBy(const std::string& path) {
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0) return {};
  const auto is_named = [&named](int fd) {
    struct stat stream {};
    return ::fstat(fd, &stream) == 0 && stream.st_dev == named.st_dev && stream.st_ino == named.st_ino;
  };
  return {is_named(1), is_named(2)};
}

}  // namespace wi::platform::os

/*
 * Takes device and inode together from stat or fstat, since inode numbers repeat across file
 * systems. Any failure gives none, so a folder that may not be searched looks like a missing file.
 */
#include "platform/os/file_identity.h"

#include <sys/stat.h>

namespace wi::platform::os {

std::optional<FileIdentity> PathFileIdentity(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

std::optional<FileIdentity> DescriptorFileIdentity(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace wi::platform::os

#pragma once
// Whether two names reach one file, told by the file's identity rather than by
// how the names are spelt: device and inode on POSIX, volume serial number and
// file index on Windows.

#include <cstdint>
#include <optional>
#include <string>

namespace wi::platform::os {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t file = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file a path names, links followed; none when no file is
// there. On Windows only a disk file has one: the path of a pipe, a mailslot
// or a device is never opened (an open, even without access, would connect to
// it), and a disk file is opened without access, only to read its identity.
std::optional<FileIdentity> PathFileIdentity(const std::string& path);

// The identity of the file behind an open descriptor; none when it is closed
// (on Windows also when it is no disk file).
std::optional<FileIdentity> DescriptorFileIdentity(int fd);

}  // namespace wi::platform::os

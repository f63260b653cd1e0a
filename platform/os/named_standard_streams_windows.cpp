// Only a disk file can be both a standard stream and a file a path names
// (consoles and pipes have no file identity to compare), so the path is looked
// at only when a stream is one.
#include <windows.h>
#include <io.h>

#include <optional>

#include "platform/os/named_standard_streams.h"
#include "platform/os/wide_text_windows.h"

namespace wi::platform::os {
namespace {

struct FileIdentity {
  DWORD volume;
  DWORD index_high;
  DWORD index_low;
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (file == nullptr || file == INVALID_HANDLE_VALUE || GetFileType(file) != FILE_TYPE_DISK ||
      !GetFileInformationByHandle(file, &information)) {
    return std::nullopt;
  }
  return FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
}

std::optional<FileIdentity> StreamIdentity(int fd) { return IdentityOf(reinterpret_cast<HANDLE>(_get_osfhandle(fd))); }

// A path in the device namespace (\\.\pipe\name, \\.\COM1) reaches a pipe or a
// device even when opened without access, which would connect to it; such a
// path is never a disk file's.
bool InDeviceNamespace(const std::string& path) {
  return path.size() >= 4 && (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/') &&
         path[2] == '.' && (path[3] == '\\' || path[3] == '/');
}

std::optional<FileIdentity> PathIdentity(const std::string& path) {
  if (InDeviceNamespace(path)) return std::nullopt;
  // No access asked: the handle serves only to read the file's identity.
  const HANDLE file = CreateFileW(Widen(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<FileIdentity> identity = IdentityOf(file);
  CloseHandle(file);
  return identity;
}

}  // namespace

NamedStandardStreams StandardStreamsNamedBy(const std::string& path) {
  const std::optional<FileIdentity> output = StreamIdentity(1);
  const std::optional<FileIdentity> error = StreamIdentity(2);
  if (!output && !error) return {};
  const std::optional<FileIdentity> named = PathIdentity(path);
  if (!named) return {};
  return {output == named, error == named};
}

}  // namespace wi::platform::os

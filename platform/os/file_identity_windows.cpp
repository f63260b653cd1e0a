// Only a disk file has an identity to compare: consoles and pipes have none.
#include <windows.h>
#include <io.h>

#include "platform/os/device_path_windows.h"
#include "platform/os/file_identity.h"
#include "platform/os/wide_text_windows.h"

namespace wi::platform::os {
namespace {

std::optional<FileIdentity> IdentityOf(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (file == nullptr || file == INVALID_HANDLE_VALUE || GetFileType(file) != FILE_TYPE_DISK ||
      !GetFileInformationByHandle(file, &information)) {
    return std::nullopt;
  }
  return FileIdentity{information.dwVolumeSerialNumber,
                      (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

}  // namespace

std::optional<FileIdentity> PathFileIdentity(const std::string& path) {
  const std::wstring wide = Widen(path);
  // Even an open without access would connect to a pipe, taking a
  // single-instance pipe's only connection from its real writer.
  if (wide.empty() || ReachesPipeOrDevice(wide)) return std::nullopt;
  // No access asked: the handle serves only to read the file's identity.
  const HANDLE file = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<FileIdentity> identity = IdentityOf(file);
  CloseHandle(file);
  return identity;
}

std::optional<FileIdentity> DescriptorFileIdentity(int fd) {
  return IdentityOf(reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
}

}  // namespace wi::platform::os

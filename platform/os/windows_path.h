#pragma once
// Lexical path rules of Windows, kept apart from the system calls so they can
// be tested everywhere: both '\' and '/' separate elements, and a path may
// begin with a volume that cleaning must keep whole: a drive ("C:"), a UNC
// share ("\\server\share") or a device path ("\\?\C:", "\\.\pipe",
// "\\.\UNC\server\share"). Results use '\'.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace wi::platform::os::windows_path {

// How many leading bytes of the path name its volume (0 for none).
std::size_t VolumeNameLength(std::string_view path);

// The shortest equivalent path, the volume kept: repeated separators
// collapsed, "." dropped, ".." resolved (never above a root), '/' made '\'.
// A bare drive cleans to "C:." (the drive's current folder), a bare share to
// itself; the empty path to ".".
std::string Clean(std::string_view path);

// The non-empty parts joined with '\' and cleaned; nothing is put between a
// bare drive ("C:") and the next part, which stays relative to the drive's
// current folder.
std::string Join(std::initializer_list<std::string_view> parts);

// The folder part: the volume and everything before the last separator, cleaned.
std::string Dir(std::string_view path);

// Whether the path reaches a pipe, a mailslot or a device rather than a file
// on a disk: a path in the device namespaces ("\\.\", "\\?\", "\??\") other
// than a drive's file ("\\?\C:\x"), a volume's ("\\?\Volume{...}\x") or a
// share's ("\\?\UNC\server\share\x"), and a path on a share named "pipe" or
// "mailslot" ("\\server\pipe\name"). A device's reserved name ("NUL", "COM1")
// is told by the system, which turns it into "\\.\NUL" in a full path.
bool NamesPipeOrDevice(std::string_view path);

}  // namespace wi::platform::os::windows_path

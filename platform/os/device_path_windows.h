#pragma once
// Whether a path reaches a pipe, a mailslot or a device, as the system will
// read it: the path as given (a "\??\" path goes to the system unchanged) and
// its full form, in which the system writes a reserved device name ("NUL",
// "COM1") as "\\.\NUL". Nothing is opened. Windows only.

#include <string>

namespace wi::platform::os {

bool ReachesPipeOrDevice(const std::wstring& path);

}  // namespace wi::platform::os

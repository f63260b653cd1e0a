#pragma once
// Windows' nearest form of the modes 0600 and 0700: a protected access list
// for the owner and the system alone. Windows only.

#include <windows.h>
#include <sddl.h>
#include <sys/types.h>

namespace wi::platform::os {

// The security attributes of a new file or folder for a mode: owner-only when
// the mode has no group and other bits, otherwise none (the folder's inherited
// access). Released on destruction; handles made with them are not inherited.
class OwnerOnlyAccess {
 public:
  OwnerOnlyAccess(mode_t mode, bool folder) {
    if ((mode & 077) != 0) return;
    const wchar_t* text = folder ? L"D:P(A;OICI;FA;;;OW)(A;OICI;FA;;;SY)" : L"D:P(A;;FA;;;OW)(A;;FA;;;SY)";
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(text, SDDL_REVISION_1, &descriptor_, nullptr)) {
      descriptor_ = nullptr;  // left to the folder's inherited access
      return;
    }
    attributes_.nLength = sizeof attributes_;
    attributes_.lpSecurityDescriptor = descriptor_;
    attributes_.bInheritHandle = FALSE;
  }
  ~OwnerOnlyAccess() {
    if (descriptor_ != nullptr) LocalFree(descriptor_);
  }
  OwnerOnlyAccess(const OwnerOnlyAccess&) = delete;
  OwnerOnlyAccess& operator=(const OwnerOnlyAccess&) = delete;
  SECURITY_ATTRIBUTES* Attributes() { return descriptor_ != nullptr ? &attributes_ : nullptr; }

 private:
  PSECURITY_DESCRIPTOR descriptor_ = nullptr;
  SECURITY_ATTRIBUTES attributes_{};
};

}  // namespace wi::platform::os

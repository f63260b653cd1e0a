// Closing a standard descriptor at start is a POSIX shell's doing (>&-); on
// Windows nothing is done.
#include "platform/os/standard_descriptors.h"

namespace wi::platform::os {

void KeepStandardDescriptorsTaken() {}

void KeepStandardDescriptorsTaken(NullDeviceOpen) {}

}  // namespace wi::platform::os

#pragma once
// The three standard descriptors, kept in their places for the whole run.

namespace wi::platform::os {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null, so that
// no file the program opens later takes the number of a standard stream.
// Each is opened the wrong way round, as the C library does for set-user-ID
// programs: standard input for writing, standard output and error for reading,
// so that reading and writing them fail as they did while they were closed.
// Where /dev/null cannot be opened (a bare container or chroot with an empty
// /dev), the root folder opened as a bare path holds the number instead: every
// read and write of it fails with EBADF, as with a closed descriptor.
// Called first thing at start-up.
void KeepStandardDescriptorsTaken();

// The open of /dev/null with the given flags, as open(2) answers it.
using NullDeviceOpen = int (*)(int flags);

// The same with another open of /dev/null, so that a test can make it fail.
void KeepStandardDescriptorsTaken(NullDeviceOpen open_null_device);

}  // namespace wi::platform::os

#pragma once
// The three standard descriptors, kept in their places for the whole run.

namespace wi::platform::os {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null, so that
// no file the program opens later takes the number of a standard stream.
// Each is opened the wrong way round, as the C library does for set-user-ID
// programs: standard input for writing, standard output and error for reading,
// so that reading and writing them fail as they did while they were closed.
// Called first thing at start-up.
void KeepStandardDescriptorsTaken();

}  // namespace wi::platform::os

#pragma once
// The first write to standard output that failed, kept for the whole run, so
// that the end of the run can tell a result that was not written whole from a
// success. A reader that went away (EPIPE) is no failure here: nobody is left
// to miss the rest.

namespace wi::platform::os {

// Keeps failure (an errno) when it is the first failed write to standard
// output other than EPIPE. Takes no lock and allocates nothing, so any writer
// may call it, also when memory has run out.
void NoteStandardOutputFailure(int failure);

// The errno NoteStandardOutputFailure kept, or 0.
int StandardOutputFailure();

}  // namespace wi::platform::os

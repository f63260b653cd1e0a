#pragma once
// Signals that would end the process where an error value belongs, and the
// clean-up of temporary files when a signal ends it.

#include <string_view>

namespace wi::platform::os {

// Ignores SIGPIPE and SIGXFSZ for the whole process: a write to a closed pipe
// then fails with EPIPE and a write past the file-size limit with EFBIG, and
// the caller handles the error as it handles any failed write.
void IgnoreWriteSignals();

// Files that must not outlive the process: while registered, any signal whose
// default action ends the process (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXCPU,
// SIGUSR1, the real-time signals and the rest; see EndingSignals) removes them
// first, and then ends the process as it would have. A signal the process
// ignores stays ignored, and one that already has a handler keeps it. Up to a
// small fixed number of files at once; past it a file is simply not
// registered (false).
bool RegisterTemporaryFile(std::string_view path);
void ForgetTemporaryFile(std::string_view path);

}  // namespace wi::platform::os

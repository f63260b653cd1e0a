#pragma once
// Runs an executable as a host program would: given arguments, an exact
// environment (nothing inherited), a given standard input or none, and a time
// limit; captures standard output, standard error and the exit status.

#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/testing/slow_reading.h"
#include "platform/os/testing/user_mode_emulation.h"

namespace wi::tests::support {

// The capacity asked for the pipes of RunSpec's non-blocking streams; the
// system rounds it up to its page size.
inline constexpr int kSmallPipeCapacity = platform::os::testing::kSmallPipeCapacity;

struct RunSpec {
  std::filesystem::path program;
  // The arguments after the program name.
  std::vector<std::string> args;
  // The whole environment, as "NAME=value" entries.
  std::vector<std::string> env;
  // Standard input's content; absent: /dev/null.
  std::optional<std::string> stdin_data;
  // The working folder; empty: the caller's.
  std::filesystem::path working_folder;
  // The process is killed when it runs longer: a guard against a program
  // that hangs, far above what any run takes on a slow or emulated machine.
  std::chrono::milliseconds time_limit = std::chrono::minutes(5);
  // A child that has not reached exec after this long has stalled (see
  // RunProgram) and is started again.
  std::chrono::milliseconds start_stall_limit = std::chrono::seconds(10);
  // Limits set in the child before it starts (setrlimit): the largest file it
  // may write (RLIMIT_FSIZE) and its address space (RLIMIT_AS), in bytes.
  std::optional<unsigned long long> file_size_limit;
  std::optional<unsigned long long> memory_limit;
  // Standard output is a pipe whose reading end is already closed, so every
  // write to it fails (as when the reader of a shell pipeline has gone).
  bool stdout_closed = false;
  // Standard output is a pipe whose reader closes it after reading this many
  // bytes, as `| head -c N` does; out holds those bytes. Later writes to it
  // fail.
  std::optional<std::size_t> stdout_read_limit;
  // A descriptor the child gets as its standard output in place of a pipe,
  // such as a file the test opened as a shell's `>` does; out stays empty.
  // The caller keeps it and closes it.
  int stdout_fd = -1;
  // The same for standard error, as a shell's `2>` does; err stays empty.
  // Not with stderr_to_stdout.
  int stderr_fd = -1;
  // Standard error is the stream standard output is, as with `2>&1`; err
  // stays empty.
  bool stderr_to_stdout = false;
  // Standard output (error) is a pipe of the smallest capacity the system
  // allows (kSmallPipeCapacity, one page) whose writing end is non-blocking, as
  // an event loop leaves the pipe it reads: the flag is on the open file
  // description the child shares. The pipe is read slowly, a little at a
  // time, so that the child's writes find it full (EAGAIN). The stream must
  // be the runner's own pipe: not with stdout_fd, a terminal or
  // stderr_to_stdout (the run then fails to start).
  bool stdout_nonblocking = false;
  bool stderr_nonblocking = false;
  // Descriptor 1 (2) is closed when the program starts, as with `>&-`
  // (`2>&-`); out (err) stays empty.
  bool stdout_descriptor_closed = false;
  bool stderr_descriptor_closed = false;
  // The program runs in a mount namespace of its own whose /dev is an empty
  // tmpfs, as in a bare container or chroot; the rest of the file system, the
  // network and the standard streams are the test's. Needs what
  // EmptyDevUnavailable checks; without it the run ends with status 127.
  bool empty_dev = false;
  // Standard output is a terminal (a pseudo-terminal in raw mode, so the
  // bytes arrive unchanged); out holds what it showed.
  bool stdout_terminal = false;
  // Standard error is a terminal in the same way; err holds what it showed.
  bool stderr_terminal = false;
  // At most this many bytes of each stream are kept in the result; the rest
  // is read and counted, so a run that writes gigabytes does not fill the
  // test's own memory.
  std::size_t output_kept = std::numeric_limits<std::size_t>::max();
  // For the runner's own test: the first child stalls before exec, as one
  // can under user-mode emulation, and the runner starts another.
  bool stall_first_start = false;
};

struct RunResult {
  // The exit status; -1 when the process did not exit normally.
  int exit_code = -1;
  // The signal that ended the process, or 0.
  int signal = 0;
  // True when the time limit ended the process.
  bool timed_out = false;
  // Set when the process could not be started.
  std::string start_error;
  std::string out;
  std::string err;
  // All the bytes written to standard output, kept or not.
  std::size_t out_size = 0;
  // The child's peak resident set size, in KiB.
  long peak_rss_kib = 0;
  // The processor time (user and system) of the child and of the children
  // it waited for, in seconds.
  double cpu_seconds = 0;
};

// Under user-mode emulation a child forked from the threaded test process
// can stall for good before it reaches exec; such a child, which never ran the
// program, is ended and the start tried again, a few times at most.
RunResult RunProgram(const RunSpec& spec);

// Whether an address-space limit set in a child holds there (not under
// user-mode emulation), and user-mode emulation itself: where every run is
// many times slower, tests whose sizes only need their ratio take smaller ones.
using platform::os::testing::AddressSpaceLimitsHold;
using platform::os::testing::UnderUserModeEmulation;

// Why a run with RunSpec::empty_dev cannot be made here (not root, no mount
// namespaces), or an empty text when it can.
std::string EmptyDevUnavailable();

// The built plug-in executable: $WI_BINARY_DIR/wendric-iaas (the tests' environment
// sets WI_BINARY_DIR), or an empty path when the variable is not set.
std::filesystem::path BuiltExecutable(const std::string& name = "wendric-iaas");

}  // namespace wi::tests::support

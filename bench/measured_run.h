#pragma once
// Runs a program once as the host CLI would (exact environment, standard input
// from /dev/null) and measures the whole process: wall time from spawn to
// reaping, the child's CPU times and its peak resident set size from wait4's
// rusage.

#include <chrono>
#include <string>

#include "tests/support/process_runner.h"

namespace wi::bench {

struct MeasuredRun {
  // The exit status; -1 when the process did not exit normally.
  int exit_code = -1;
  int signal = 0;
  bool timed_out = false;
  // Set when the process could not be started.
  std::string start_error;
  std::string out;
  std::string err;
  std::chrono::nanoseconds wall{0};
  std::chrono::microseconds user{0};
  std::chrono::microseconds system{0};
  // Peak resident set size in KiB (ru_maxrss).
  long max_rss_kib = 0;
};

// Runs spec.program with spec.args and exactly spec.env; stdin_data and
// working_folder are not used. The process is killed after spec.time_limit.
// ru_maxrss also counts the memory of the process that spawns (the kernel keeps
// the high-water mark of the memory image an exec replaces), so call it from a
// small process: MeasuringHelper does.
MeasuredRun RunMeasured(const tests::support::RunSpec& spec);

}  // namespace wi::bench

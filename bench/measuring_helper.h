#pragma once
// A small helper process that runs and measures programs for the benchmark.
//
// The peak RSS that wait4 reports for a child is at least the size of the
// process that spawned it, because the kernel keeps the high-water mark of the
// memory image that exec replaces. The benchmark itself grows (test service,
// proxy threads, recorded requests), so it forks this helper first, while it
// is still small, and sends it every run over a socket pair.

#include <sys/types.h>

#include <memory>

#include "bench/measured_run.h"
#include "platform/errors/error.h"

namespace wi::bench {

class MeasuringHelper {
 public:
  // Forks the helper. Call it before the process starts threads or grows.
  static Result<std::unique_ptr<MeasuringHelper>> Start();
  // Ends the helper and waits for it.
  ~MeasuringHelper();
  MeasuringHelper(const MeasuringHelper&) = delete;
  MeasuringHelper& operator=(const MeasuringHelper&) = delete;

  // RunMeasured in the helper; a broken helper gives a run with start_error.
  MeasuredRun Run(const tests::support::RunSpec& spec);

 private:
  MeasuringHelper(int socket, pid_t pid) : socket_(socket), pid_(pid) {}
  int socket_;
  pid_t pid_;
};

}  // namespace wi::bench

#pragma once
// Throughput of Sanitize, the masking that every trace and debug dump goes
// through, over dumps of growing size.

#include <cstddef>
#include <string>
#include <vector>

namespace wi::bench {

// A trace dump of about `size` bytes: request and reply dumps with an
// Authorization header, a form body with a password and a JSON body with tokens
// among ordinary fields, repeated.
std::string SampleTraceDump(std::size_t size);

struct SanitizeFigure {
  std::size_t bytes = 0;
  // Median of the runs.
  double milliseconds = 0;
  double megabytes_per_second = 0;
  // Whether the result hides every secret of the sample.
  bool masked = false;
};

// Times Sanitize on sample dumps of each size, `runs` times each.
std::vector<SanitizeFigure> MeasureSanitize(const std::vector<std::size_t>& sizes, int runs);

}  // namespace wi::bench

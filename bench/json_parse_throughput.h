#pragma once
// Throughput of the JSON reader on reply bodies of growing size: a list reply
// of many ordinary items, and one long string (the body of a reply that is
// mostly one member).

#include <cstddef>
#include <string>
#include <vector>

namespace wi::bench {

// A list reply of about `size` bytes: {"wvmInstances":[{...},...]}.
std::string SampleListReply(std::size_t size);

struct ParseFigure {
  std::string what;
  std::size_t bytes = 0;
  // Median of the runs.
  double milliseconds = 0;
  double megabytes_per_second = 0;
  // Whether every run read the text as expected.
  bool read = false;
};

// Times json::Parse (first-value mode, as reply bodies are read) on list
// replies of each size and on a reply holding one string of the largest size,
// `runs` times each.
std::vector<ParseFigure> MeasureJsonParse(const std::vector<std::size_t>& sizes, int runs);

}  // namespace wi::bench

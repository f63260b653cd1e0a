#pragma once
// The median, smallest and largest of a series of measurements.

#include <vector>

namespace wi::bench {

struct Summary {
  double median = 0;
  double min = 0;
  double max = 0;
};

// An empty series gives zeros; an even count takes the mean of the middle two.
Summary Summarize(std::vector<double> values);

}  // namespace wi::bench

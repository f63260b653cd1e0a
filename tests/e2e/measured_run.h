#pragma once
// A run of the plug-in through the small helper that reports its peak
// resident size (a child of the large test process would report the test's
// own size as its peak), with its processor time: growth with the input is
// checked on it, which a busy machine changes far less than the wall time.

#include <string>
#include <vector>

#include "tests/e2e/plugin_harness.h"

namespace wi::tests::e2e {

struct MeasuredRun {
  support::RunResult result;
  long peak_kib = 0;
  double cpu_seconds = 0;
};

// Runs the plug-in with args in harness's environment, allowing five minutes.
MeasuredRun RunMeasured(PluginHarness& harness, const std::vector<std::string>& args);

}  // namespace wi::tests::e2e

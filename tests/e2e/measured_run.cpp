/*
 * Measures a run by starting a helper program that takes the path of a result file and the
 * plug-in's path ahead of the command's own arguments. The file is read after the helper has
 * ended; if it can't be opened, the peak stays 0.
 */
#include "tests/e2e/measured_run.h"

#include <filesystem>
#include <fstream>

namespace wi::tests::e2e {

MeasuredRun RunMeasured(PluginHarness& harness, const std::vector<std::string>& args) {
  const std::filesystem::path peak_file = harness.Folder() / "peak-rss";
  support::RunSpec spec;
  spec.program = support::BuiltExecutable("wi_test_peak_rss");
  spec.args = {peak_file.string(), support::BuiltExecutable().string()};
  spec.args.insert(spec.args.end(), args.begin(), args.end());
  for (const auto& [name, value] : harness.Env()) spec.env.push_back(name + "=" + value);
  spec.time_limit = std::chrono::minutes(5);
  MeasuredRun m;
  m.result = support::RunProgram(spec);
  m.cpu_seconds = m.result.cpu_seconds;
  std::ifstream in(peak_file);
  in >> m.peak_kib;
  return m;
}

}  // namespace wi::tests::e2e

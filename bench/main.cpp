// wi_bench: whole-process measurements of the plug-in executable as the host
// CLI runs it, against the local HTTPS test service behind the CONNECT proxy.
//
//   wi_bench [--runs N] [--case NAME] [PLUGIN]
//
// --case runs only the cases whose name contains NAME (e.g. under a profiler:
// PLUGIN may be a script that runs the plug-in under valgrind). PLUGIN
// defaults to the wendric-iaas beside this build's bench folder. Each case
// runs once to warm the caches, then N times; the table gives the median
// (and range) of the wall time, the child's CPU times and peak RSS, and the
// requests and TCP connections the service saw in one run. The exit status is
// 1 when a run did not behave as expected (status, output or request count).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/measured_run.h"
#include "bench/measuring_helper.h"
#include "bench/summary.h"
#include "tests/e2e/plugin_harness.h"
#include "tests/support/sample_instances.h"

namespace wi::bench {
namespace {

constexpr int kInstanceCount = 100;
constexpr int kMaxRuns = 1000;

struct BenchCase {
  std::string name;
  std::vector<std::string> args;
  bool logged_in = true;
  // Sample instances routed before each run; 0: no routes at all.
  int instance_count = 0;
  int expected_exit = 0;
  std::size_t expected_requests = 0;
  // What is wrong with the run's output, or "" when it is right.
  std::function<std::string(const MeasuredRun&)> check;
  // The host configuration's content; empty: the logged-in or empty one.
  std::string host_config = {};
};

// A logged-in host file of about 2 MB, almost all of it a million-element
// array under a key the plug-in does not know: reading stays linear.
std::string HostConfigWithALargeUnknownMember() {
  std::string config = tests::e2e::LoggedInHostConfig();
  std::string array = ",\n  \"UnknownList\": [0";
  array.reserve(2'000'100);
  for (int i = 1; i < 1'000'000; ++i) array += ",0";
  config.insert(config.rfind('}'), array + "]\n");
  return config;
}

struct CaseResult {
  std::vector<double> wall_ms, user_ms, system_ms, rss_kib, connections;
  std::size_t requests = 0;
  std::vector<std::string> faults;
};

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

std::vector<BenchCase> Cases() {
  const std::size_t list_requests = 2 + 2 * kInstanceCount;
  return {
      {"SendMetadata", {"SendMetadata"}, true, 0, 0, 0,
       [](const MeasuredRun& r) {
         return r.out.starts_with(R"({"Name":"wendric-iaas",)") ? "" : "the metadata answer is missing";
       }},
      {"SendMetadata, 2 MB host file", {"SendMetadata"}, true, 0, 0, 0,
       [](const MeasuredRun& r) {
         return r.out.starts_with(R"({"Name":"wendric-iaas",)") ? "" : "the metadata answer is missing";
       },
       HostConfigWithALargeUnknownMember()},
      {"instances, not logged in", {"instances"}, false, 0, 1, 0,
       [](const MeasuredRun& r) {
         return r.out == "FAILED\nNot logged in. Use 'ruziruzidare login' to log in.\n\n"
                    ? ""
                    : "not the not-logged-in failure";
       }},
      {"instances (100 items)", {"instances"}, true, kInstanceCount, 0, list_requests,
       [](const MeasuredRun& r) -> std::string {
         // The progress line, the header row and one row per instance.
         if (Count(r.out, "\n") != 2 + kInstanceCount) return "not 102 lines of output";
         if (Count(r.out, "Unable to fetch") != 0) return "an instance was left out";
         return "";
       }},
      {"instances --json (100 items)", {"instances", "--json"}, true, kInstanceCount, 0, list_requests,
       [](const MeasuredRun& r) -> std::string {
         if (!r.out.starts_with("[\n") || !r.out.ends_with("]")) return "not one JSON array";
         if (Count(r.out, "\"wvmInstanceID\"") != kInstanceCount) return "not 100 instances";
         return "";
       }},
  };
}

void Measure(MeasuringHelper& helper, tests::e2e::PluginHarness& harness, const std::filesystem::path& plugin,
             const BenchCase& c, int runs, CaseResult& result) {
  harness.WriteHostConfig(!c.host_config.empty() ? c.host_config
                         : c.logged_in          ? tests::e2e::LoggedInHostConfig()
                                                : "{}");
  tests::support::RunSpec spec;
  spec.program = plugin;
  spec.args = c.args;
  for (const auto& [name, value] : harness.Env()) spec.env.push_back(name + "=" + value);
  spec.time_limit = std::chrono::seconds(120);

  for (int i = -1; i < runs; ++i) {  // run -1 warms the caches and is not counted
    harness.Service().Reset();
    if (c.instance_count > 0) {
      harness.RouteTenant();
      tests::support::RouteSampleInstances(harness.Service(), tests::e2e::kCloudInstance, c.instance_count);
    }
    const MeasuredRun r = helper.Run(spec);
    std::string fault;
    if (!r.start_error.empty()) {
      fault = r.start_error;
    } else if (r.timed_out) {
      fault = "timed out";
    } else if (r.exit_code != c.expected_exit) {
      fault = "exit status " + std::to_string(r.exit_code) + " (signal " + std::to_string(r.signal) + "), stderr: " +
              r.err.substr(0, 200) + " stdout: " + r.out.substr(0, 200);
    } else if (std::string wrong = c.check(r); !wrong.empty()) {
      fault = wrong;
    }
    const std::size_t requests = harness.Service().Requests().size();
    if (fault.empty() && requests != c.expected_requests) {
      fault = std::to_string(requests) + " requests instead of " + std::to_string(c.expected_requests);
    }
    if (!fault.empty()) {
      result.faults.push_back("run " + std::to_string(i + 1) + ": " + fault);
      if (!r.start_error.empty()) return;
    }
    if (i < 0) continue;
    result.wall_ms.push_back(std::chrono::duration<double, std::milli>(r.wall).count());
    result.user_ms.push_back(std::chrono::duration<double, std::milli>(r.user).count());
    result.system_ms.push_back(std::chrono::duration<double, std::milli>(r.system).count());
    result.rss_kib.push_back(static_cast<double>(r.max_rss_kib));
    result.connections.push_back(static_cast<double>(harness.Service().ConnectionCount()));
    result.requests = requests;
  }
}

std::filesystem::path DefaultPlugin() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "wendric-iaas";
  return self.parent_path().parent_path() / "wendric-iaas";
}

int Usage() {
  std::fprintf(stderr, "usage: wi_bench [--runs N] [--case NAME] [PLUGIN]   (1 <= N <= %d, default 20)\n", kMaxRuns);
  return 2;
}

int Main(int argc, char** argv) {
  int runs = 20;
  std::string only;
  std::filesystem::path plugin = DefaultPlugin();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      char* end = nullptr;
      const long n = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || n < 1 || n > kMaxRuns) return Usage();
      runs = static_cast<int>(n);
    } else if (arg == "--case" && i + 1 < argc) {
      only = argv[++i];
    } else if (!arg.starts_with("-")) {
      plugin = arg;
    } else {
      return Usage();
    }
  }
  if (access(plugin.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "wi_bench: %s is not an executable; build the wendric-iaas target first\n", plugin.c_str());
    return 2;
  }

  // The helper is forked first, while this process is small (see measuring_helper.h).
  Result<std::unique_ptr<MeasuringHelper>> helper = MeasuringHelper::Start();
  if (!helper) {
    std::fprintf(stderr, "wi_bench: %s\n", helper.error()->Error().c_str());
    return 2;
  }
  tests::e2e::PluginHarness harness;
  std::printf("plug-in: %s\nruns per case: %d (after one warm-up run)\n\n", plugin.c_str(), runs);
  std::printf("%-30s %10s %17s %8s %8s %19s %9s %12s\n", "case", "wall ms", "(min-max)", "user ms", "sys ms",
              "peak RSS KiB (max)", "requests", "connections");
  bool all_right = true;
  for (const BenchCase& c : Cases()) {
    if (c.name.find(only) == std::string::npos) continue;
    CaseResult result;
    Measure(**helper, harness, plugin, c, runs, result);
    const Summary wall = Summarize(result.wall_ms);
    const Summary connections = Summarize(result.connections);
    char range[32];
    std::snprintf(range, sizeof range, "(%.1f-%.1f)", wall.min, wall.max);
    char connection_text[32];
    if (connections.min == connections.max) {
      std::snprintf(connection_text, sizeof connection_text, "%.0f", connections.median);
    } else {
      std::snprintf(connection_text, sizeof connection_text, "%.0f-%.0f", connections.min, connections.max);
    }
    const Summary rss = Summarize(result.rss_kib);
    char rss_text[32];
    std::snprintf(rss_text, sizeof rss_text, "%.0f (%.0f)", rss.median, rss.max);
    std::printf("%-30s %10.1f %17s %8.1f %8.1f %19s %9zu %12s\n", c.name.c_str(), wall.median, range,
                Summarize(result.user_ms).median, Summarize(result.system_ms).median, rss_text, result.requests,
                connection_text);
    for (const std::string& fault : result.faults) std::printf("  UNEXPECTED %s\n", fault.c_str());
    all_right = all_right && result.faults.empty();
  }
  std::printf(
      "\nwall, user, sys and peak RSS: medians (peak RSS: the largest of the runs in brackets); connections: as the\n"
      "service counted them in one run.\n");
  if (!all_right) std::printf("Some runs did not behave as expected.\n");
  return all_right ? 0 : 1;
}

}  // namespace
}  // namespace wi::bench

int main(int argc, char** argv) {
  // The harness reports a service or proxy that cannot start by throwing.
  try {
    return wi::bench::Main(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wi_bench: %s\n", e.what());
    return 2;
  }
}

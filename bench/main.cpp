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
//
// Each case has a reference run alternately with it, so that both see the
// same load: `cat` of the plug-in's own answer for the commands that send no
// request, and curl fetching the same URLs over one kept-alive connection
// through the same proxy for the list. The ratio row divides the medians.
// The case "Sanitize" times the masking of trace dumps in this process, and
// "JSON parse" the reading of large reply bodies.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/json_parse_throughput.h"
#include "bench/measured_run.h"
#include "bench/measuring_helper.h"
#include "bench/sanitize_throughput.h"
#include "bench/summary.h"
#include "tests/e2e/plugin_harness.h"
#include "tests/support/sample_instances.h"

namespace wi::bench {
namespace {

namespace errors = platform::errors;

constexpr int kInstanceCount = 100;
constexpr int kMaxRuns = 1000;

// What a case is measured against.
enum class Reference {
  // `cat` of a file holding the plug-in's standard output: the floor for a
  // command that only writes its answer.
  kCatOfAnswer,
  // curl fetching the URLs the plug-in requested, in the same order, over one
  // kept-alive connection through the same proxy: the wire's floor.
  kCurlSameRequests,
};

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
  Reference reference = Reference::kCatOfAnswer;
};

struct Series {
  std::vector<double> wall_ms, user_ms, system_ms, rss_kib, connections;
  std::size_t requests = 0;

  void Add(const MeasuredRun& r, std::size_t connection_count) {
    wall_ms.push_back(std::chrono::duration<double, std::milli>(r.wall).count());
    user_ms.push_back(std::chrono::duration<double, std::milli>(r.user).count());
    system_ms.push_back(std::chrono::duration<double, std::milli>(r.system).count());
    rss_kib.push_back(static_cast<double>(r.max_rss_kib));
    connections.push_back(static_cast<double>(connection_count));
  }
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
  Series plugin;
  Series reference;
  std::string reference_name;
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
      {"SendMetadata",
       {"SendMetadata"},
       true,
       0,
       0,
       0,
       [](const MeasuredRun& r) {
         return r.out.starts_with(R"({"Name":"wendric-iaas",)") ? "" : "the metadata answer is missing";
       }},
      {"SendMetadata, 2 MB host file",
       {"SendMetadata"},
       true,
       0,
       0,
       0,
       [](const MeasuredRun& r) {
         return r.out.starts_with(R"({"Name":"wendric-iaas",)") ? "" : "the metadata answer is missing";
       },
       HostConfigWithALargeUnknownMember()},
      {"instances, not logged in",
       {"instances"},
       false,
       0,
       1,
       0,
       [](const MeasuredRun& r) {
         return r.out == "FAILED\nNot logged in. Use 'ruziruzidare login' to log in.\n\n"
                    ? ""
                    : "not the not-logged-in failure";
       }},
      {"instances (100 items)",
       {"instances"},
       true,
       kInstanceCount,
       0,
       list_requests,
       [](const MeasuredRun& r) -> std::string {
         // The progress line, the header row and one row per instance.
         if (Count(r.out, "\n") != 2 + kInstanceCount) return "not 102 lines of output";
         if (Count(r.out, "Unable to fetch") != 0) return "an instance was left out";
         return "";
       },
       {},
       Reference::kCurlSameRequests},
      {"instances --json (100 items)",
       {"instances", "--json"},
       true,
       kInstanceCount,
       0,
       list_requests,
       [](const MeasuredRun& r) -> std::string {
         if (!r.out.starts_with("[\n") || !r.out.ends_with("]")) return "not one JSON array";
         if (Count(r.out, "\"wvmInstanceID\"") != kInstanceCount) return "not 100 instances";
         return "";
       },
       {},
       Reference::kCurlSameRequests},
  };
}

// The program's path: the first PATH folder holding it.
std::filesystem::path OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= folders.size()) {
    std::size_t colon = folders.find(':', start);
    if (colon == std::string::npos) colon = folders.size();
    const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, colon - start)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = colon + 1;
  }
  return {};
}

// The reference run for a case, made from the plug-in's warm-up run (its
// answer, or the requests the service saw).
Result<tests::support::RunSpec> ReferenceSpec(const BenchCase& c, tests::e2e::PluginHarness& harness,
                                              const MeasuredRun& warm_up, std::string& name) {
  tests::support::RunSpec spec;
  spec.env = {"PATH=/usr/bin:/bin", "LANG=C"};
  spec.time_limit = std::chrono::seconds(120);
  if (c.reference == Reference::kCatOfAnswer) {
    name = "cat of the same answer";
    spec.program = OnPath("cat");
    const std::filesystem::path answer = harness.Folder().Path() / "answer.txt";
    if (FILE* file = std::fopen(answer.c_str(), "wb")) {
      std::fwrite(warm_up.out.data(), 1, warm_up.out.size(), file);
      std::fclose(file);
    } else {
      return errors::Fail("cannot write " + answer.string());
    }
    spec.args = {answer.string()};
  } else {
    name = "curl, same URLs, keep-alive";
    spec.program = OnPath("curl");
    const auto requests = harness.Service().Requests();
    if (requests.empty()) return errors::Fail("the warm-up run sent no request");
    // As the plug-in with the host configuration's SSL checks disabled.
    spec.args = {"--silent",
                 "--show-error",
                 "--fail-with-body",
                 "--insecure",
                 "--http1.1",
                 "--proxy",
                 harness.Proxy().URL(),
                 "--header",
                 std::string("Authorization: Bearer ") + tests::e2e::kToken,
                 "--header",
                 "Accept: application/json"};
    for (const auto& request : requests) {
      spec.args.push_back("https://" + request.Header("Host") + request.target);
    }
  }
  if (spec.program.empty()) return errors::Fail("the reference program is not on PATH");
  return spec;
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

  const auto prepare = [&] {
    harness.Service().Reset();
    if (c.instance_count > 0) {
      harness.RouteTenant();
      tests::support::RouteSampleInstances(harness.Service(), tests::e2e::kCloudInstance, c.instance_count);
    }
  };
  std::optional<tests::support::RunSpec> reference;
  for (int i = -1; i < runs; ++i) {  // run -1 warms the caches and is not counted
    prepare();
    const MeasuredRun r = helper.Run(spec);
    std::string fault;
    if (!r.start_error.empty()) {
      fault = r.start_error;
    } else if (r.timed_out) {
      fault = "timed out";
    } else if (r.exit_code != c.expected_exit) {
      fault = "exit status " + std::to_string(r.exit_code) + " (signal " + std::to_string(r.signal) +
              "), stderr: " + r.err.substr(0, 200) + " stdout: " + r.out.substr(0, 200);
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
    if (i < 0) {
      auto made = ReferenceSpec(c, harness, r, result.reference_name);
      if (!made) {
        result.faults.push_back("reference: " + made.error()->Error());
        return;
      }
      reference = std::move(*made);
    } else {
      result.plugin.Add(r, harness.Service().ConnectionCount());
      result.plugin.requests = requests;
    }

    // The reference right after, under the same load.
    prepare();
    const MeasuredRun floor = helper.Run(*reference);
    if (!floor.start_error.empty() || floor.timed_out || floor.exit_code != 0) {
      result.faults.push_back("reference run " + std::to_string(i + 1) + ": exit status " +
                              std::to_string(floor.exit_code) + " " + floor.start_error + floor.err.substr(0, 200));
      return;
    }
    if (i >= 0) {
      result.reference.Add(floor, harness.Service().ConnectionCount());
      result.reference.requests = harness.Service().Requests().size();
    }
  }
}

void PrintRow(const std::string& name, const Series& series) {
  const Summary wall = Summarize(series.wall_ms);
  const Summary connections = Summarize(series.connections);
  char range[32];
  std::snprintf(range, sizeof range, "(%.1f-%.1f)", wall.min, wall.max);
  char connection_text[32];
  if (connections.min == connections.max) {
    std::snprintf(connection_text, sizeof connection_text, "%.0f", connections.median);
  } else {
    std::snprintf(connection_text, sizeof connection_text, "%.0f-%.0f", connections.min, connections.max);
  }
  const Summary rss = Summarize(series.rss_kib);
  char rss_text[32];
  std::snprintf(rss_text, sizeof rss_text, "%.0f (%.0f)", rss.median, rss.max);
  std::printf("%-30s %10.1f %17s %8.1f %8.1f %19s %9zu %12s\n", name.c_str(), wall.median, range,
              Summarize(series.user_ms).median, Summarize(series.system_ms).median, rss_text, series.requests,
              connection_text);
}

double RatioOfMedians(double plugin, double reference) { return reference > 0 ? plugin / reference : 0.0; }

void PrintRatio(const CaseResult& result) {
  const Series& p = result.plugin;
  const Series& r = result.reference;
  const double wall = RatioOfMedians(Summarize(p.wall_ms).median, Summarize(r.wall_ms).median);
  // Each run beside the reference run right after it: a short process is
  // easily delayed by the machine's other work, and a pair shares the delay.
  std::vector<double> pairs;
  for (std::size_t i = 0; i < p.wall_ms.size() && i < r.wall_ms.size(); ++i) {
    if (r.wall_ms[i] > 0) pairs.push_back(p.wall_ms[i] / r.wall_ms[i]);
  }
  const double fastest = RatioOfMedians(Summarize(p.wall_ms).min, Summarize(r.wall_ms).min);
  const double cpu = RatioOfMedians(Summarize(p.user_ms).median + Summarize(p.system_ms).median,
                                    Summarize(r.user_ms).median + Summarize(r.system_ms).median);
  const double rss = RatioOfMedians(Summarize(p.rss_kib).median, Summarize(r.rss_kib).median);
  std::printf("  %-28s %9.2fx   (pairs' median %.2fx, fastest runs %.2fx; user+sys CPU %.2fx, peak RSS %.2fx)\n",
              "ratio", wall, Summarize(pairs).median, fastest, cpu, rss);
}

int RunSanitizeCase(int runs) {
  const std::vector<std::size_t> sizes = {100 * 1000, 1000 * 1000, 10 * 1000 * 1000};
  const std::vector<SanitizeFigure> figures = MeasureSanitize(sizes, std::min(runs, 20));
  std::printf("\nSanitize over a sample trace dump (headers, a form, JSON bodies with secrets), median of %d runs:\n",
              std::min(runs, 20));
  std::printf("%12s %12s %10s %14s\n", "bytes", "ms", "MB/s", "ns per byte");
  bool all_right = true;
  for (const SanitizeFigure& f : figures) {
    std::printf("%12zu %12.2f %10.1f %14.2f%s\n", f.bytes, f.milliseconds, f.megabytes_per_second,
                f.milliseconds * 1e6 / static_cast<double>(f.bytes), f.masked ? "" : "  UNEXPECTED: a secret is left");
    all_right = all_right && f.masked;
  }
  if (figures.size() == 3 && figures[0].milliseconds > 0) {
    std::printf("growth from %zu to %zu bytes: %.1f times the size, %.1f times the time\n", figures[0].bytes,
                figures[2].bytes, static_cast<double>(figures[2].bytes) / static_cast<double>(figures[0].bytes),
                figures[2].milliseconds / figures[0].milliseconds);
  }
  return all_right ? 0 : 1;
}

int RunJsonParseCase(int runs) {
  const std::vector<std::size_t> sizes = {1000 * 1000, 10 * 1000 * 1000, 48 * 1000 * 1000};
  const int counted = std::min(runs, 10);
  const std::vector<ParseFigure> figures = MeasureJsonParse(sizes, counted);
  std::printf("\nJSON parse of reply bodies (first-value mode), median of %d runs:\n", counted);
  std::printf("%-16s %12s %12s %10s %14s\n", "body", "bytes", "ms", "MB/s", "ns per byte");
  bool all_right = true;
  for (const ParseFigure& f : figures) {
    std::printf("%-16s %12zu %12.2f %10.1f %14.2f%s\n", f.what.c_str(), f.bytes, f.milliseconds, f.megabytes_per_second,
                f.milliseconds * 1e6 / static_cast<double>(f.bytes), f.read ? "" : "  UNEXPECTED: not read as written");
    all_right = all_right && f.read;
  }
  if (figures.size() >= 3 && figures[0].milliseconds > 0) {
    std::printf("growth from %zu to %zu bytes: %.1f times the size, %.1f times the time\n", figures[0].bytes,
                figures[2].bytes, static_cast<double>(figures[2].bytes) / static_cast<double>(figures[0].bytes),
                figures[2].milliseconds / figures[0].milliseconds);
  }
  return all_right ? 0 : 1;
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
  std::printf("plug-in: %s\nruns per case: %d (after one warm-up run), each followed by its reference run\n\n",
              plugin.c_str(), runs);
  std::printf("%-30s %10s %17s %8s %8s %19s %9s %12s\n", "case", "wall ms", "(min-max)", "user ms", "sys ms",
              "peak RSS KiB (max)", "requests", "connections");
  bool all_right = true;
  for (const BenchCase& c : Cases()) {
    if (c.name.find(only) == std::string::npos) continue;
    CaseResult result;
    Measure(**helper, harness, plugin, c, runs, result);
    PrintRow(c.name, result.plugin);
    if (!result.reference.wall_ms.empty()) {
      PrintRow("  " + result.reference_name, result.reference);
      PrintRatio(result);
    }
    for (const std::string& fault : result.faults) std::printf("  UNEXPECTED %s\n", fault.c_str());
    all_right = all_right && result.faults.empty();
  }
  std::printf(
      "\nwall, user, sys and peak RSS: medians (peak RSS: the largest of the runs in brackets); connections: as the\n"
      "service counted them in one run. ratio: the plug-in's median wall time over its reference's; the median\n"
      "of the ratios of each run to the reference run after it; the ratio of the fastest runs; the ratios of the\n"
      "medians of user+sys CPU and of peak RSS.\n");
  if (std::string("Sanitize").find(only) != std::string::npos) {
    all_right = RunSanitizeCase(runs) == 0 && all_right;
  }
  if (std::string("JSON parse").find(only) != std::string::npos) {
    all_right = RunJsonParseCase(runs) == 0 && all_right;
  }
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

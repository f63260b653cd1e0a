// wi_demo: shows the plug-in at work without a cloud account. It starts the
// local HTTPS test service with a few sample server instances behind the
// CONNECT proxy, writes a temporary configuration folder of a user logged in
// to the public cloud, and runs the plug-in as the host CLI would, printing
// each command line, its output and its exit status.
//
//   wi_demo [PLUGIN]
//
// PLUGIN defaults to the wendric-iaas of this build. The exit status is 0 when
// every command behaved as expected, 1 otherwise, 2 when nothing could run.

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/plugin_harness.h"
#include "tests/support/process_runner.h"
#include "tests/support/sample_instances.h"

namespace wi::tests::demo {
namespace {

constexpr int kSampleCount = 4;
constexpr const char* kMissing = "missing-id";

struct Step {
  std::string what;
  std::vector<std::string> args;
  int expected_exit = 0;
  // What is wrong with the output, or "" when it is as expected.
  std::function<std::string(const support::RunResult&)> check;
};

std::vector<Step> Steps() {
  // Sample instance 3 has failed: its detail shows the fault.
  const std::string shown = support::SampleInstanceID(3);
  return {
      {"The metadata answer the host CLI asks for when it installs the plug-in",
       {"SendMetadata"},
       0,
       [](const support::RunResult& r) {
         return r.out.starts_with(R"({"Name":"wendric-iaas",)") ? "" : "no metadata answer";
       }},
      {"List the server instances of the cloud instance in the target region",
       {"instances"},
       0,
       [](const support::RunResult& r) -> std::string {
         for (int n = 1; n <= kSampleCount; ++n) {
           if (r.out.find(support::SampleInstanceID(n)) == std::string::npos) {
             return support::SampleInstanceID(n) + " is not listed";
           }
         }
         return "";
       }},
      {"Show one instance (this one has failed and carries a fault)",
       {"instance", shown},
       0,
       [shown](const support::RunResult& r) {
         return r.out.find(shown) != std::string::npos ? "" : "the instance is not shown";
       }},
      {"The same list as JSON",
       {"instances", "--json"},
       0,
       [](const support::RunResult& r) {
         return r.out.starts_with("[") && r.out.ends_with("]") ? "" : "not a JSON array";
       }},
      {"An instance the service does not know: the service answers 404",
       {"instance", kMissing},
       1,
       [](const support::RunResult& r) {
         return r.out.find("\nFAILED\n") != std::string::npos ? "" : "no FAILED line";
       }},
  };
}

std::filesystem::path DefaultPlugin() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "wendric-iaas";
  // <build>/tests/demo/wi_demo -> <build>/wendric-iaas
  return self.parent_path().parent_path().parent_path() / "wendric-iaas";
}

void PrintOutput(const std::string& text) {
  if (text.empty()) return;
  std::fwrite(text.data(), 1, text.size(), stdout);
  // --json output ends without a newline.
  if (text.back() != '\n') std::fputc('\n', stdout);
}

int Main(int argc, char** argv) {
  const std::filesystem::path plugin = argc > 1 ? std::filesystem::path(argv[1]) : DefaultPlugin();
  if (argc > 2 || access(plugin.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "usage: wi_demo [PLUGIN]   (%s is not an executable)\n", plugin.c_str());
    return 2;
  }

  e2e::PluginHarness harness;
  harness.RouteTenant();
  support::RouteSampleInstances(harness.Service(), e2e::kCloudInstance, kSampleCount);
  harness.Service().Route(
      "GET", support::SampleInstancesPath(e2e::kCloudInstance) + "/" + kMissing,
      support::Reply::Json(404, R"({"description":"Server instance missing-id does not exist","error":"not found"})"));

  std::printf(
      "wendric-iaas demo\n"
      "  plug-in:        %s\n"
      "  test service:   %s (self-signed certificate; the host configuration disables SSL checks)\n"
      "  proxy:          HTTPS_PROXY=%s tunnels the plug-in's service host to the test service\n"
      "  configuration:  %s (logged in to the public cloud as %s)\n"
      "  environment:    WCLOUD_TENANT=%s WCLOUD_TOKEN=%s WCLOUD_REGION=%s\n"
      "  sample data:    tenant %s with cloud instance %s, %d server instances\n",
      plugin.c_str(), harness.Service().BaseURL().c_str(), harness.Proxy().URL().c_str(),
      harness.Env()["RUZIRUZIDARE_CONFIG_HOME"].c_str(), e2e::kUserEmail, e2e::kTenant, e2e::kToken,
      harness.Env()["WCLOUD_REGION"].c_str(), e2e::kTenant, e2e::kCloudInstance, kSampleCount);

  int failures = 0;
  for (const Step& step : Steps()) {
    support::RunSpec spec;
    spec.program = plugin;
    spec.args = step.args;
    for (const auto& [name, value] : harness.Env()) spec.env.push_back(name + "=" + value);
    spec.time_limit = std::chrono::seconds(10);
    const std::size_t requests_before = harness.Service().Requests().size();

    std::string line = "$ wendric-iaas";
    for (const std::string& arg : step.args) line += " " + arg;
    std::printf("\n# %s\n%s\n", step.what.c_str(), line.c_str());
    std::fflush(stdout);
    const support::RunResult r = support::RunProgram(spec);
    PrintOutput(r.out);
    if (!r.err.empty()) {
      std::printf("[standard error]\n");
      PrintOutput(r.err);
    }
    std::string fault;
    if (!r.start_error.empty()) {
      fault = r.start_error;
    } else if (r.timed_out) {
      fault = "did not finish in time";
    } else if (r.exit_code != step.expected_exit) {
      fault = "exit status " + std::to_string(r.exit_code) + ", expected " + std::to_string(step.expected_exit);
    } else {
      fault = step.check(r);
    }
    std::printf("[exit status %d, %zu requests to the service]%s%s\n", r.exit_code,
                harness.Service().Requests().size() - requests_before,
                fault.empty() ? "" : "  UNEXPECTED: ", fault.c_str());
    if (!fault.empty()) ++failures;
  }

  harness.Service().Stop();
  harness.Proxy().Stop();
  if (failures > 0) {
    std::printf("\n%d of the commands above did not behave as expected.\n", failures);
    return 1;
  }
  std::printf("\nEvery command behaved as expected.\n");
  return 0;
}

}  // namespace
}  // namespace wi::tests::demo

int main(int argc, char** argv) {
  // The harness reports a service or proxy that cannot start by throwing.
  try {
    return wi::tests::demo::Main(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wi_demo: %s\n", e.what());
    return 2;
  }
}

// wi_demo: shows the plug-in at work without a cloud account. It starts the
// local HTTPS test service with a few sample server instances behind the
// CONNECT proxy, writes a temporary configuration folder of a user logged in
// to the public cloud, and runs the plug-in as the host CLI would, printing
// each command line, its output and its exit status.
//
//   wi_demo [--summary] [PLUGIN]
//
// PLUGIN defaults to the wendric-iaas of this build. --summary shows a few
// lines of each command's output instead of all of it (scripts/setup.sh runs
// it so), and the whole output of a command that did not behave as expected.
// The exit status is 0 when every command behaved as expected, 1 otherwise, 2
// when nothing could run.

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/json/reader.h"
#include "tests/e2e/plugin_harness.h"
#include "tests/support/process_runner.h"
#include "tests/support/sample_instances.h"

namespace wi::tests::demo {
namespace {

constexpr int kSampleCount = 4;
constexpr const char* kMissing = "missing-id";
// The widest line of a summary, its indentation included.
constexpr std::size_t kSummaryWidth = 100;

struct Step {
  std::string what;
  std::vector<std::string> args;
  int expected_exit = 0;
  // What is wrong with the output, or "" when it is as expected.
  std::function<std::string(const support::RunResult&)> check;
  // The few lines that --summary shows of the output.
  std::function<std::vector<std::string>(const support::RunResult&)> summary;
};

// The lines of text without their trailing blanks (table cells are padded),
// and without the empty lines at the end.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(std::move(line));
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string MoreLines(std::size_t count) {
  return "(" + std::to_string(count) + (count == 1 ? " more line)" : " more lines)");
}

// The line cut to the width of a summary, at a character boundary, with "..."
// where it was cut.
std::string Cut(std::string line) {
  constexpr std::size_t kIndent = 2;
  constexpr std::size_t kMark = 3;
  if (line.size() + kIndent <= kSummaryWidth) return line;
  std::size_t end = kSummaryWidth - kIndent - kMark;
  while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
  line.resize(end);
  return line + "...";
}

// The first count lines of the output, then how many more there are.
std::vector<std::string> FirstLines(const std::string& text, std::size_t count) {
  std::vector<std::string> lines = LinesOf(text);
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < lines.size() && i < count; ++i) shown.push_back(Cut(lines[i]));
  if (lines.size() > count) shown.push_back(MoreLines(lines.size() - count));
  return shown;
}

// The lines of the output, each long one broken at spaces into lines of the
// width of a summary.
std::vector<std::string> WrappedLines(const std::string& text) {
  constexpr std::size_t kWidth = kSummaryWidth - 2;
  std::vector<std::string> shown;
  for (std::string line : LinesOf(text)) {
    while (line.size() > kWidth) {
      std::size_t at = line.rfind(' ', kWidth);
      if (at == std::string::npos || at == 0) break;
      shown.push_back(line.substr(0, at));
      line.erase(0, line.find_first_not_of(' ', at));
    }
    shown.push_back(Cut(line));
  }
  return shown;
}

// The lines of a detail view whose label is one of labels, then how many
// others there are.
std::vector<std::string> LabelledLines(const std::string& text, const std::vector<std::string>& labels) {
  std::vector<std::string> shown;
  std::size_t others = 0;
  for (const std::string& line : LinesOf(text)) {
    bool wanted = line.ends_with("...");  // the progress line
    for (const std::string& label : labels) {
      if (line.starts_with(label + "  ")) wanted = true;
    }
    if (wanted) {
      shown.push_back(Cut(line));
    } else if (!line.empty()) {
      ++others;
    }
  }
  if (others > 0) shown.push_back(MoreLines(others));
  return shown;
}

std::string TextOf(const platform::json::Value* value) {
  return value != nullptr ? std::string(value->Text()) : std::string("?");
}

// The metadata answer in one line: name, version, namespaces, commands.
std::vector<std::string> MetadataSummary(const support::RunResult& r) {
  auto answer = platform::json::Parse(r.out);
  if (!answer) return {"not JSON: " + answer.error()->Error()};
  std::string version = "?";
  if (const platform::json::Value* v = answer->Find("Version")) {
    version = TextOf(v->Find("Major")) + "." + TextOf(v->Find("Minor")) + "." + TextOf(v->Find("Build"));
  }
  std::string namespaces;
  if (const platform::json::Value* list = answer->Find("Namespaces")) {
    for (const platform::json::Value& n : list->Items()) {
      namespaces += (namespaces.empty() ? "" : ", ") + TextOf(n.Find("Name"));
    }
  }
  const platform::json::Value* commands = answer->Find("Commands");
  const std::size_t count = commands != nullptr ? commands->Items().size() : 0;
  return {"metadata of " + TextOf(answer->Find("Name")) + " " + version + ": " + std::to_string(count) +
          " commands in namespace " + namespaces + " (" + std::to_string(r.out.size()) + " bytes of JSON on one line)"};
}

// A JSON list of instances in one line: how many, their names and states.
std::vector<std::string> InstanceListSummary(const support::RunResult& r) {
  auto list = platform::json::Parse(r.out);
  if (!list) return {"not JSON: " + list.error()->Error()};
  std::string names;
  for (const platform::json::Value& instance : list->Items()) {
    names += (names.empty() ? "" : ", ") + TextOf(instance.Find("serverName")) + " " + TextOf(instance.Find("status"));
  }
  return {"a JSON array of " + std::to_string(list->Items().size()) + " instances in " +
              std::to_string(LinesOf(r.out).size()) + " lines:",
          Cut(names)};
}

std::vector<Step> Steps() {
  // Sample instance 3 has failed: its detail shows the fault.
  const std::string shown = support::SampleInstanceID(3);
  return {
      {"The metadata answer the host CLI asks for when it installs the plug-in",
       {"SendMetadata"},
       0,
       [](const support::RunResult& r) {
         return r.out.starts_with(R"({"Name":"wendric-iaas",)") ? "" : "no metadata answer";
       },
       MetadataSummary},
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
       },
       [](const support::RunResult& r) { return FirstLines(r.out, 4); }},
      {"Show one instance (this one has failed and carries a fault)",
       {"instance", shown},
       0,
       [shown](const support::RunResult& r) {
         return r.out.find(shown) != std::string::npos ? "" : "the instance is not shown";
       },
       [](const support::RunResult& r) {
         return LabelledLines(r.out, {"ID", "Name", "Status", "Fault Code", "Fault Message"});
       }},
      {"The same list as JSON",
       {"instances", "--json"},
       0,
       [](const support::RunResult& r) {
         return r.out.starts_with("[") && r.out.ends_with("]") ? "" : "not a JSON array";
       },
       InstanceListSummary},
      {"An instance the service does not know: the service answers 404",
       {"instance", kMissing},
       1,
       [](const support::RunResult& r) {
         return r.out.find("\nFAILED\n") != std::string::npos ? "" : "no FAILED line";
       },
       [](const support::RunResult& r) { return WrappedLines(r.out); }},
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
  std::vector<std::string> words(argv + 1, argv + argc);
  const bool summary = !words.empty() && words.front() == "--summary";
  if (summary) words.erase(words.begin());
  const std::filesystem::path plugin = !words.empty() ? std::filesystem::path(words.front()) : DefaultPlugin();
  if (words.size() > 1 || access(plugin.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "usage: wi_demo [--summary] [PLUGIN]   (%s is not an executable)\n", plugin.c_str());
    return 2;
  }

  e2e::PluginHarness harness;
  harness.RouteTenant();
  support::RouteSampleInstances(harness.Service(), e2e::kCloudInstance, kSampleCount);
  harness.Service().Route(
      "GET", support::SampleInstancesPath(e2e::kCloudInstance) + "/" + kMissing,
      support::Reply::Json(404, R"({"description":"Server instance missing-id does not exist","error":"not found"})"));

  if (summary) {
    std::printf(
        "Demo: %s run as the host CLI runs it, against a local HTTPS test service\n"
        "with sample data (tenant %s, cloud instance %s, %d server instances):\n",
        plugin.c_str(), e2e::kTenant, e2e::kCloudInstance, kSampleCount);
  } else {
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
  }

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
    std::printf("\n# %s\n", step.what.c_str());
    if (!summary) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    const support::RunResult r = support::RunProgram(spec);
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
    const std::string status = "[exit status " + std::to_string(r.exit_code) + ", " +
                               std::to_string(harness.Service().Requests().size() - requests_before) +
                               " requests to the service]";
    if (summary && fault.empty()) {
      std::printf("%s   %s\n", line.c_str(), status.c_str());
      for (const std::string& shown : step.summary(r)) std::printf("  %s\n", shown.c_str());
      for (const std::string& shown : FirstLines(r.err, 2)) std::printf("  [standard error] %s\n", shown.c_str());
      continue;
    }
    if (summary) std::printf("%s\n", line.c_str());
    PrintOutput(r.out);
    if (!r.err.empty()) {
      std::printf("[standard error]\n");
      PrintOutput(r.err);
    }
    std::printf("%s%s%s\n", status.c_str(), fault.empty() ? "" : "  UNEXPECTED: ", fault.c_str());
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

// The flag parser and the application's dispatch on any command line. The
// input is the list of words, each ended by a NUL byte (the last one need not
// be). Parsing either fails with a clear error or leaves a suffix of the
// reordered words as positional arguments; the value readers never fail on
// odd text; a whole application run prints what it prints and returns.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/app.h"
#include "platform/cli/exit_error.h"
#include "platform/cli/flag.h"
#include "platform/cli/flag_parser.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace cli = wi::platform::cli;

std::vector<std::string> SplitWords(std::string_view input) {
  std::vector<std::string> words;
  while (!input.empty()) {
    const std::size_t end = input.find('\0');
    words.emplace_back(input.substr(0, end));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return words;
}

std::vector<cli::Flag> CommandFlags() {
  cli::Flag name = cli::StringFlag("name", "The name");
  name.Aliases = {"n"};
  cli::Flag force = cli::BoolFlag("force", "Force it");
  force.Aliases = {"f"};
  return {cli::BoolFlag("json", "Print JSON"), name, force, cli::DecimalFlag("memory", "Amount of memory"),
          cli::HelpFlag()};
}

void CheckParse(const std::vector<std::string>& words) {
  const std::vector<std::string> ordered = cli::ReorderFlagsFirst(words);
  WI_FUZZ_CHECK(ordered.size() <= words.size(), "reordering adds no words");

  const cli::FlagParse parsed = cli::ParseFlags(CommandFlags(), ordered);
  if (parsed.parse_error) {
    WI_FUZZ_CHECK(!parsed.parse_error->Error().empty(), "a parse error says why");
    return;
  }
  WI_FUZZ_CHECK(parsed.args.size() <= ordered.size(), "no more arguments than words");
  WI_FUZZ_CHECK(std::equal(parsed.args.begin(), parsed.args.end(),
                           ordered.end() - static_cast<std::ptrdiff_t>(parsed.args.size())),
                "the arguments are the words after the flags");
  if (wi::error two_forms = cli::CheckSingleForm(parsed.flags)) {
    WI_FUZZ_CHECK(!two_forms->Error().empty(), "a two-forms error says why");
  }
}

void RunApplication(const std::vector<std::string>& words) {
  // Exit statuses are recorded by the framework's caller; here the run just returns.
  cli::OsExiter() = [](int) {};
  std::ostringstream out, err;
  cli::App app;
  app.Name = "wendric-iaas";
  app.HelpName = "wendric-iaas";
  app.Version = "1.0.0";
  app.UsageErrorExitCode = 1;
  app.Writer = &out;
  app.ErrWriter = &err;
  cli::Command instances;
  instances.Name = "instances";
  instances.Aliases = {"ins"};
  instances.Usage = "List the instances";
  instances.ArgsUsage = "ID";
  instances.Flags = CommandFlags();
  instances.Action = [](const cli::ParsedCommandLine& line) -> wi::error {
    // Every name the command defines reads as its kind, given or not.
    for (std::string_view name : {"json", "force", "f", "help", "h"}) {
      (void)line.Bool(name);
      (void)line.IsSet(name);
    }
    for (std::string_view name : {"name", "n"}) (void)line.String(name);
    (void)line.Decimal("memory");
    (void)line.Arg(line.NArg());
    return nullptr;
  };
  app.Commands = {instances};
  std::vector<std::string> arguments{"wendric-iaas"};
  arguments.insert(arguments.end(), words.begin(), words.end());
  (void)app.Run(arguments);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> words = SplitWords(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::string& word : words) {
    (void)cli::ParseDecimal(word);
    (void)cli::ParseBool(word);
  }
  CheckParse(words);
  RunApplication(words);
  return 0;
}

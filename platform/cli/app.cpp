/*
 * Runs a command-line application: it parses the application flags, picks a command, parses that
 * command's flags and calls its action. A Runner made for one App::Run call holds the command
 * list, the flags and the streams. Help output goes through the replaceable help printer as a
 * template with a data map. Errors are returned to the caller, but an exit error or a configured
 * usage status first goes to the exit function.
 */
#include "platform/cli/app.h"

#include <algorithm>
#include <cerrno>
#include <map>

#include "platform/cli/flag_parser.h"
#include "platform/cli/help.h"
#include "platform/os/command_line.h"
#include "platform/text/template/value.h"

namespace wi::platform::cli {

using text::templating::Value;

// Matches the whole name or a whole alias, case included; prefixes do not count.
bool Command::HasName(std::string_view name) const {
  if (Name == name) return true;
  return std::find(Aliases.begin(), Aliases.end(), name) != Aliases.end();
}

std::string ExecutableBaseName() { return os::ProgramBaseName(); }

namespace {

// Hiding a flag only takes it out of the help; it is still parsed.
Value VisibleFlagLines(const std::vector<Flag>& flags) {
  Value lines = Value::List();
  for (const Flag& flag : flags) {
    if (!flag.Hidden) lines.Append(FlagText(flag));
  }
  return lines;
}

// Gives "help, h" for the built-in help command.
std::string JoinNames(const Command& command) {
  std::string names = command.Name;
  for (const std::string& alias : command.Aliases) names += ", " + alias;
  return names;
}

Value CommandData(const Command& command, const std::string& app_help_name) {
  return Value::Map({
      {"Name", command.Name},
      {"HelpName", app_help_name + " " + command.Name},
      {"Aliases", Value::Strings(command.Aliases)},
      {"Names", JoinNames(command)},
      {"Usage", command.Usage},
      {"UsageText", command.UsageText},
      {"Description", command.Description},
      {"ArgsUsage", command.ArgsUsage},
      {"Category", command.Category},
      {"VisibleFlags", VisibleFlagLines(command.Flags)},
  });
}

// One application run: the commands with the built-in help command added,
// the application flags and the streams.
class Runner {
 public:
  // Writer and ErrWriter must not be null, and the App must outlive this object, which keeps
  // references to it. The commands are copied so that help can be added without changing the App.
  explicit Runner(const App& app)
      : app_(app),
        out_(*app.Writer),
        err_out_(*app.ErrWriter),
        name_(app.Name.empty() ? ExecutableBaseName() : app.Name),
        help_name_(app.HelpName.empty() ? ExecutableBaseName() : app.HelpName),
        commands_(app.Commands) {
    // A command with the name or alias "help" replaces the built-in one. Since the built-in is
    // added last, another command's "h" also wins over its alias.
    const bool has_help =
        std::any_of(commands_.begin(), commands_.end(), [](const Command& c) { return c.HasName("help"); });
    if (!has_help) commands_.push_back(BuiltInHelpCommand());
    app_flags_.push_back(HelpFlag());
    if (!app.Version.empty()) app_flags_.push_back(VersionFlag());
  }
  // The built-in help command's action refers to this object.
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  error Run(const std::vector<std::string>& arguments) {
    // Drops the program name; the check for an empty list avoids stepping past its end.
    const std::vector<std::string> words(arguments.empty() ? arguments.begin() : arguments.begin() + 1,
                                         arguments.end());
    // Both names of an application flag may be given ("-v --version"): the
    // check for two forms belongs to a command's flags only.
    FlagParse parsed = ParseFlags(app_flags_, words);
    if (parsed.parse_error) {
      out_ << "Incorrect Usage.\n\n";
      ShowAppHelp();
      return UsageError(parsed.parse_error);
    }
    ParsedCommandLine app_line("", parsed.args, std::move(parsed.flags));
    // Help is tested before version, so giving both flags shows help.
    if (app_line.Bool("help")) {
      ShowAppHelp();
      return nullptr;
    }
    // The version flag is registered only when the App has a version, so it is looked up under the
    // same condition.
    if (!app_.Version.empty() && app_line.Bool("version")) {
      out_ << name_ << " version " << app_.Version << "\n";
      return nullptr;
    }
    if (app_line.NArg() > 0) {
      if (const Command* command = FindCommand(app_line.Arg(0))) {
        return RunCommand(*command, std::vector<std::string>(app_line.Args().begin() + 1, app_line.Args().end()));
      }
    }
    // The default action: help, with the first word as the topic.
    error err = ShowHelpTopic(app_line);
    HandleExitError(err);
    return err;
  }

 private:
  // The first match in list order wins. The pointer stays valid because commands_ does not change
  // after construction.
  const Command* FindCommand(std::string_view name) const {
    for (const Command& command : commands_) {
      if (command.HasName(name)) return &command;
    }
    return nullptr;
  }

  error RunCommand(const Command& command, const std::vector<std::string>& words) {
    CommandLineParse parsed = ParseCommandLine(command, words);
    // A flag that does not parse is reported before two forms of one flag.
    if (parsed.parse_error) {
      out_ << "Incorrect Usage.\n\n";
      // The result can be ignored: the command came from commands_, so the lookup by its name
      // succeeds.
      ShowCommandHelp(command.Name);
      return UsageError(parsed.parse_error);
    }
    if (parsed.twice) {
      out_ << parsed.twice->Error() << "\n\n";
      ShowCommandHelp(command.Name);
      return UsageError(parsed.twice);
    }
    const ParsedCommandLine& line = parsed.line;
    if (line.Bool("help")) {
      ShowCommandHelp(command.Name);
      return nullptr;
    }
    // A command without an action ends in success once its flags have parsed.
    if (!command.Action) return nullptr;
    error err = command.Action(line);
    HandleExitError(err);
    return err;
  }

  // Help for the first positional argument, or the application help without one.
  error ShowHelpTopic(const ParsedCommandLine& line) {
    if (line.NArg() == 0) {
      ShowAppHelp();
      return nullptr;
    }
    return ShowCommandHelp(line.Arg(0));
  }

  // Hidden commands are found as well, so their help can be shown by name.
  error ShowCommandHelp(const std::string& topic) {
    const Command* command = FindCommand(topic);
    if (command == nullptr) return NewExitError("No help topic for '" + topic + "'", 3);
    PrintThroughHelpPrinter(CommandHelpTemplate(), CommandData(*command, help_name_));
    return nullptr;
  }

  void ShowAppHelp() { PrintThroughHelpPrinter(AppHelpTemplate(), AppData()); }

  // A printer failure is written to the error stream and not returned, so showing help still
  // counts as success.
  void PrintThroughHelpPrinter(const std::string& templ, const Value& data) {
    const HelpPrinterFunc printer = HelpPrinter();
    if (error err = printer(out_, templ, data)) err_out_ << err->Error() << "\n";
  }

  Value AppData() const {
    Value commands = Value::List();
    std::map<std::string, Value> categories;  // byte order of titles; "" first
    for (const Command& command : commands_) {
      if (command.Hidden) continue;
      Value data = CommandData(command, help_name_);
      // Appended as a copy first, because the next line moves data into its category.
      commands.Append(data);
      categories[command.Category].Append(std::move(data));
    }
    Value visible_categories = Value::List();
    for (auto& [title, members] : categories) {
      visible_categories.Append(Value::Map({{"Name", title}, {"VisibleCommands", std::move(members)}}));
    }
    return Value::Map({
        {"Name", name_},
        {"HelpName", help_name_},
        {"Usage", app_.Usage},
        {"Version", app_.Version},
        {"VisibleFlags", VisibleFlagLines(app_flags_)},
        {"VisibleCommands", std::move(commands)},
        {"VisibleCategories", std::move(visible_categories)},
    });
  }

  // A usage error ends the process with the application's usage-error status
  // when one is set; otherwise it is only returned.
  error UsageError(error err) {
    // Flushing first gets the help text out before the exit function runs. If that function
    // returns, the error still reaches the caller.
    if (app_.UsageErrorExitCode != 0) {
      out_.flush();
      err_out_.flush();
      const ExitFunc exiter = OsExiter();
      exiter(app_.UsageErrorExitCode);
    }
    return err;
  }

  // Only an ExitError leads to an exit; other errors are left to the caller unprinted. An empty
  // message prints no blank line, but the exit code still applies.
  void HandleExitError(const error& err) {
    const auto* exit_error = platform::errors::As<ExitError>(err);
    if (exit_error == nullptr) return;
    const std::string message = err->Error();
    if (!message.empty()) err_out_ << message << "\n";
    out_.flush();
    err_out_.flush();
    const ExitFunc exiter = OsExiter();
    exiter(exit_error->ExitCode());
  }

  Command BuiltInHelpCommand() {
    Command help;
    help.Name = "help";
    help.Aliases = {"h"};
    help.Usage = "Shows a list of commands or help for one command";
    help.ArgsUsage = "[command]";
    // Lets "help name" and an unmatched first word share one lookup and one error.
    help.Action = [this](const ParsedCommandLine& line) { return ShowHelpTopic(line); };
    return help;
  }

  const App& app_;
  std::ostream& out_;
  std::ostream& err_out_;
  std::string name_;
  std::string help_name_;
  std::vector<Command> commands_;
  std::vector<Flag> app_flags_;
};

}  // namespace

error App::Run(const std::vector<std::string>& arguments) const { return Runner(*this).Run(arguments); }

// Each command gets a help flag on a copy of its flag list. The words pass through
// ReorderFlagsFirst here, while Run parses the application flags in the order given. Both kinds of
// error are returned along with the line, and the caller decides which to report.
CommandLineParse ParseCommandLine(const Command& command, const std::vector<std::string>& words) {
  std::vector<Flag> flags = command.Flags;
  flags.push_back(HelpFlag());
  FlagParse parsed = ParseFlags(flags, ReorderFlagsFirst(words));
  CommandLineParse result;
  // Must come before parsed.flags is moved into the line below.
  result.twice = CheckSingleForm(parsed.flags);
  result.parse_error = std::move(parsed.parse_error);
  result.line = ParsedCommandLine(command.Name, std::move(parsed.args), std::move(parsed.flags));
  return result;
}

}  // namespace wi::platform::cli

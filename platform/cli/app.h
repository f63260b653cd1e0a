#pragma once
// A command-line application: named commands with flags and an action, help
// for the application and for each command, a version flag, usage errors and
// exit statuses.
//
// Run(arguments) with arguments[0] standing for the program name (not parsed):
//  1. Application flags (help/h, version/v) are parsed up to the first word
//     that is not a flag. A parse error prints "Incorrect Usage.", an empty
//     line and the application help.
//  2. The help flag prints the application help; else the version flag prints
//     "<name> version <version>". Status 0.
//  3. No word left: the application help. A first word that names no command
//     (nor the built-in "help"/"h") is a help topic that is not found:
//     "No help topic for '<word>'" on the error output, exit status 3.
//  4. The command's words are reordered (ReorderFlagsFirst) and parsed against
//     its flags plus help/h. A parse error prints "Incorrect Usage.", an empty
//     line and the command's help; one flag under two names prints "Cannot use
//     two forms of the same flag: <a> <b>", an empty line and the command's
//     help; the help flag prints the command's help. The action does not run.
//  5. Otherwise the action runs with the ParsedCommandLine. An ExitError it
//     returns has its message (when not empty) written to the error output
//     and its status handed to OsExiter().
// Run returns the error of the path taken (null for success and help).
//
// Every help text goes through HelpPrinter() with AppHelpTemplate() or
// CommandHelpTemplate() (help.h). The built-in "help" command (alias "h",
// "[command]") prints the named command's help, or the application help.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/exit_error.h"
#include "platform/cli/flag.h"
#include "platform/cli/parsed_command_line.h"
#include "platform/errors/error.h"
#include "platform/os/standard_streams.h"

namespace wi::platform::cli {

using ActionFunc = std::function<error(const ParsedCommandLine&)>;

struct Command {
  std::string Name;
  std::vector<std::string> Aliases;  // further names the command is found by
  std::string Usage;                 // the one-line usage shown in the command lists
  std::string UsageText;             // replaces the generated usage line of the default command help
  std::string Description;
  std::string ArgsUsage;  // help for the positional arguments, e.g. "[command]"
  std::string Category;   // the title the application help lists the command under
  std::vector<Flag> Flags;
  // Nested commands. Kept for tables that describe command trees; Run does not
  // dispatch into them.
  std::vector<Command> Subcommands;
  ActionFunc Action;    // none: the command does nothing
  bool Hidden = false;  // left out of the application help

  bool HasName(std::string_view name) const;
};

// A command's words parsed as Run parses them: reordered (ReorderFlagsFirst)
// and read against the command's flags plus help/h. twice is the "two forms of
// one flag" error, parse_error the first syntax or value error.
struct CommandLineParse {
  ParsedCommandLine line;
  error twice;
  error parse_error;
};
CommandLineParse ParseCommandLine(const Command& command, const std::vector<std::string>& words);

struct App {
  std::string Name;      // empty: the executable's base name
  std::string HelpName;  // the name in usage lines; empty: the executable's base name
  std::string Usage = "A new cli application";
  std::string Version;  // empty: no version flag
  // The exit status after a usage error ("Incorrect Usage.", two forms of one
  // flag); 0 only returns the error from Run.
  int UsageErrorExitCode = 0;
  std::vector<Command> Commands;
  std::ostream* Writer = &os::StandardOutput();    // help, version and usage-error texts
  std::ostream* ErrWriter = &os::StandardError();  // exit-error messages and help-template failures

  error Run(const std::vector<std::string>& arguments) const;
};

// The base name of the running executable ("" when unknown).
std::string ExecutableBaseName();

}  // namespace wi::platform::cli

#pragma once
// Help output: the templates for the application's and a command's help, and
// the help printer through which every help text goes. All three are
// process-wide and replaceable, so a program can install its own layout or
// post-process every help text before the application runs.
//
// The data a command-help template sees (a map):
//   Name, HelpName ("<app help name> <name>"), Aliases (list of texts),
//   Names (name and aliases joined by ", "), Usage, UsageText, Description,
//   ArgsUsage, Category, VisibleFlags (list of flag lines, see FlagText; the
//   help flag is not among them).
// The data an application-help template sees (a map):
//   Name, HelpName, Usage, Version, VisibleFlags, VisibleCommands (list of
//   command maps as above), VisibleCategories (list of maps with Name, the
//   category title, and VisibleCommands; in byte order of the titles, the
//   untitled category first).

#include <functional>
#include <ostream>
#include <string>

#include "platform/errors/error.h"
#include "platform/text/template/value.h"

namespace wi::platform::cli {

// Renders templ with data and writes the text to out; an error leaves out untouched.
using HelpPrinterFunc =
    std::function<error(std::ostream& out, const std::string& templ, const text::templating::Value& data)>;

// The default printer: applies the template, aligns the tab-separated cells
// (ColumnLayout defaults: two blanks after the widest cell) and writes the result.
error PrintHelp(std::ostream& out, const std::string& templ, const text::templating::Value& data);

HelpPrinterFunc& HelpPrinter();      // starts as PrintHelp
std::string& AppHelpTemplate();      // starts as DefaultAppHelpTemplate()
std::string& CommandHelpTemplate();  // starts as DefaultCommandHelpTemplate()

const std::string& DefaultAppHelpTemplate();
const std::string& DefaultCommandHelpTemplate();

}  // namespace wi::platform::cli

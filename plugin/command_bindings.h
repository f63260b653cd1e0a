#pragma once
// Which command object and method runs each command name.

#include <functional>
#include <map>
#include <string>

#include "platform/cli/parsed_command_line.h"
#include "platform/errors/error.h"
#include "sdk/ostrix/terminal/ui.h"
#include "sdk/plugin/plugin_context.h"

namespace wi::plugin {

// Makes the command object of its type from the UI and the context and calls
// one of its methods with the parsed command line.
using CommandAction = std::function<error(sdk::ostrix::terminal::UI&, sdk::plugin::PluginContext&,
                                          const platform::cli::ParsedCommandLine&)>;

// The action bound to each command name of the table; every entry of the
// table has one.
const std::map<std::string, CommandAction>& CommandBindings();

}  // namespace wi::plugin

#pragma once
// The command-line application that runs one command: the command table's
// entries with their actions, each behind the login and cloud-type checks.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/cli/app.h"
#include "sdk/ostrix/terminal/ui.h"
#include "sdk/plugin/plugin_context.h"

namespace wi::plugin {

// The application for this run, ready to run with "wendric-iaas" in front of
// the arguments. ui and context must outlive it.
platform::cli::App GetCliApp(sdk::plugin::PluginContext& context, sdk::ostrix::terminal::UI& ui);

// One application command per table entry (subcommands flattened in place),
// each with the action the map holds for its name. Application commands have
// no aliases: the aliases reach only the metadata answer.
std::vector<platform::cli::Command> createActionCommands(
    const std::vector<platform::cli::Command>& entries,
    const std::map<std::string, platform::cli::ActionFunc>& actions);

// Logged in, and a public cloud; else the failure is printed and its exit error returned.
error PreChecktRequirement(sdk::plugin::PluginContext& context, sdk::ostrix::terminal::UI& ui);

}  // namespace wi::plugin

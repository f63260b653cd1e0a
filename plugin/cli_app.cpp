/*
 * Builds the application from two sources joined by command name: the table supplies names, texts
 * and flags, and the bindings supply the functions to run. Each bound function is first wrapped so
 * that the login and cloud-type checks run ahead of it, then the wrapped actions are attached to a
 * flattened copy of the table. Nothing is checked while the application is built, only when a
 * command is invoked.
 */
#include "plugin/cli_app.h"

#include "plugin/command_bindings.h"
#include "plugin/i18n/i18n.h"
#include "plugin/metadata/command_table.h"
#include "plugin/utils/failure.h"
#include "sdk/ostrix/terminal/color.h"

namespace wi::plugin {

using platform::cli::ActionFunc;
using platform::cli::Command;

// A command whose flags do not parse fails like any other failed command: a
// script must not read a usage error as success.
constexpr int kUsageErrorStatus = 1;

namespace {

// Calls f with every entry of the table, subcommands in place.
template <class F>
void ForEachEntry(const std::vector<Command>& entries, F&& f) {
  for (const Command& entry : entries) {
    // An entry with subcommands is only a container: it is never passed to f, matching how
    // createActionCommands flattens the table.
    if (entry.Subcommands.empty()) {
      f(entry);
    } else {
      ForEachEntry(entry.Subcommands, f);
    }
  }
}

}  // namespace

platform::cli::App GetCliApp(sdk::plugin::PluginContext& context, sdk::ostrix::terminal::UI& ui) {
  platform::cli::App app;
  app.Name = "ruziruzidare wendric-iaas";
  app.UsageErrorExitCode = kUsageErrorStatus;
  std::map<std::string, ActionFunc> actions;
  const std::map<std::string, CommandAction>& bindings = CommandBindings();
  ForEachEntry(metadata::commandTable(), [&](const Command& entry) {
    auto bound = bindings.find(entry.Name);
    if (bound == bindings.end()) return;  // every entry is bound (plugin/cli_app_test.cpp)
    CommandAction action = bound->second;
    // The action is captured by copy because the local ends with this call, while context and ui
    // are held by reference.
    actions[entry.Name] = [&context, &ui, action](const platform::cli::ParsedCommandLine& line) -> error {
      // A non-null error means a check failed and was already reported, so the action does not
      // run.
      if (error failed = PreChecktRequirement(context, ui)) return failed;
      return action(ui, context, line);
    };
  });
  app.Commands = createActionCommands(metadata::commandTable(), actions);
  return app;
}

std::vector<Command> createActionCommands(const std::vector<Command>& entries,
                                          const std::map<std::string, ActionFunc>& actions) {
  std::vector<Command> commands;
  for (const Command& entry : entries) {
    if (!entry.Subcommands.empty()) {
      std::vector<Command> nested = createActionCommands(entry.Subcommands, actions);
      commands.insert(commands.end(), nested.begin(), nested.end());
      continue;
    }
    // Fields are copied one by one, so a field not listed here does not reach the application
    // command.
    Command command;
    command.Name = entry.Name;
    command.Usage = entry.Usage;
    command.Description = entry.Description;
    command.Category = entry.Category;
    command.Flags = entry.Flags;
    // A name without an action still yields a command, with Action left at its default.
    if (auto found = actions.find(entry.Name); found != actions.end()) command.Action = found->second;
    commands.push_back(std::move(command));
  }
  return commands;
}

error PreChecktRequirement(sdk::plugin::PluginContext& context, sdk::ostrix::terminal::UI& ui) {
  // Login is tested first, so a logged-out user is told to log in whatever the cloud type is.
  if (!context.IsLoggedIn()) {
    const std::string login = sdk::ostrix::terminal::CommandColor(context.CLIName() + " login");
    return utils::FailWithError(i18n::T("Not logged in. Use '{{.Command}}' to log in.", {{"Command", login}}), ui);
  }
  if (context.CloudType() != "public") {
    return utils::FailWithError(i18n::T("The operation is only supported in Veltrom public cloud."), ui);
  }
  return nullptr;
}

}  // namespace wi::plugin

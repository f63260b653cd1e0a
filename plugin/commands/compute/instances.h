#pragma once
// The commands of the server instances of the user's cloud instance: list,
// show, create, change, delete, start, stop, reboot and console address.

#include <string_view>

#include "models/wvm_instance.h"
#include "platform/cli/parsed_command_line.h"
#include "platform/errors/error.h"
#include "plugin/utils/command_object.h"

namespace wi::plugin::commands::compute {

class Instances : public utils::CommandObject {
 public:
  explicit Instances(utils::CommandObject base) : utils::CommandObject(std::move(base)) {}

  // instances
  error List(const platform::cli::ParsedCommandLine& command_line);
  // instance INSTANCE_ID
  error Get(const platform::cli::ParsedCommandLine& command_line);
  // instance-create INSTANCE_NAME
  error Create(const platform::cli::ParsedCommandLine& command_line);
  // instance-delete INSTANCE_ID
  error Delete(const platform::cli::ParsedCommandLine& command_line);
  // instance-update INSTANCE_ID
  error Set(const platform::cli::ParsedCommandLine& command_line);
  // instance-start, instance-stop, instance-hard-reboot, instance-soft-reboot INSTANCE_ID
  error Start(const platform::cli::ParsedCommandLine& command_line);
  error Stop(const platform::cli::ParsedCommandLine& command_line);
  error HardReboot(const platform::cli::ParsedCommandLine& command_line);
  error SoftReboot(const platform::cli::ParsedCommandLine& command_line);
  // instance-get-console INSTANCE_ID
  error GetConsole(const platform::cli::ParsedCommandLine& command_line);

 private:
  // The instance detail table.
  void printInstance(const models::WVMInstance& instance);
  // The one body of the four actions.
  error instanceAction(std::string_view action, const platform::cli::ParsedCommandLine& command_line);
};

// A command object on the UI and the context with a facade of its own.
Instances NewInstances(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context);

}  // namespace wi::plugin::commands::compute

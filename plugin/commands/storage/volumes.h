#pragma once
// The commands of the data volumes of the user's cloud instance: list, show,
// create, change and delete them, attach and detach them to a server
// instance, and list the volumes of a server instance.

#include <string>

#include "models/volume.h"
#include "platform/cli/parsed_command_line.h"
#include "platform/errors/error.h"
#include "plugin/utils/command_object.h"

namespace wi::plugin::commands::storage {

class Volumes : public utils::CommandObject {
 public:
  explicit Volumes(utils::CommandObject base) : utils::CommandObject(std::move(base)) {}

  // volumes
  error List(const platform::cli::ParsedCommandLine& command_line);
  // volume VOLUME_ID
  error Get(const platform::cli::ParsedCommandLine& command_line);
  // volume-create VOLUME_NAME
  error Create(const platform::cli::ParsedCommandLine& command_line);
  // volume-delete VOLUME_ID
  error Delete(const platform::cli::ParsedCommandLine& command_line);
  // volume-update VOLUME_ID
  error Set(const platform::cli::ParsedCommandLine& command_line);
  // volume-attach VOLUME_ID --instance INSTANCE_ID
  error Attach(const platform::cli::ParsedCommandLine& command_line);
  // volume-detach VOLUME_ID --instance INSTANCE_ID
  error Detach(const platform::cli::ParsedCommandLine& command_line);
  // instance-volumes INSTANCE_ID
  error InstanceVolumes(const platform::cli::ParsedCommandLine& command_line);

 private:
  // The volume detail table.
  void print(const models::Volume& volume);
  // Reads one volume of the cloud instance.
  Result<models::Volume> readVolume(const std::string& volume_id);
};

// A command object on the UI and the context with a facade of its own.
Volumes NewVolumes(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context);

}  // namespace wi::plugin::commands::storage

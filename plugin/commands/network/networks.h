#pragma once
// The commands of the networks of the user's cloud instance: list, show,
// create, change and delete.

#include "models/network.h"
#include "platform/cli/parsed_command_line.h"
#include "platform/errors/error.h"
#include "plugin/utils/command_object.h"

namespace wi::plugin::commands::network {

class Networks : public utils::CommandObject {
 public:
  explicit Networks(utils::CommandObject base) : utils::CommandObject(std::move(base)) {}

  // networks
  error List(const platform::cli::ParsedCommandLine& command_line);
  // network NETWORK_ID
  error Get(const platform::cli::ParsedCommandLine& command_line);
  // network-create NETWORK_NAME
  error Create(const platform::cli::ParsedCommandLine& command_line);
  // network-delete NETWORK_ID
  error Delete(const platform::cli::ParsedCommandLine& command_line);
  // network-update NETWORK_ID
  error Set(const platform::cli::ParsedCommandLine& command_line);

 private:
  // The network detail table.
  void print(const models::Network& network);
};

// A command object on the UI and the context with a facade of its own.
Networks NewNetworks(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context);

}  // namespace wi::plugin::commands::network

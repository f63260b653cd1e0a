#pragma once
// The command object of the network commands; their action methods come with those commands.

#include "plugin/utils/command_object.h"

namespace wi::plugin::commands::network {

class Networks : public utils::CommandObject {
 public:
  explicit Networks(utils::CommandObject base) : utils::CommandObject(std::move(base)) {}
};

// A command object on the UI and the context with a facade of its own.
Networks NewNetworks(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context);

}  // namespace wi::plugin::commands::network

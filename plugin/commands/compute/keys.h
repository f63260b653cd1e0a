#pragma once
// The command object of the SSH-key commands; their action methods come with those commands.

#include "plugin/utils/command_object.h"

namespace wi::plugin::commands::compute {

class Keys : public utils::CommandObject {
 public:
  explicit Keys(utils::CommandObject base) : utils::CommandObject(std::move(base)) {}
};

// A command object on the UI and the context with a facade of its own.
Keys NewKeys(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context);

}  // namespace wi::plugin::commands::compute

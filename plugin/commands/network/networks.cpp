#include "plugin/commands/network/networks.h"

namespace wi::plugin::commands::network {

Networks NewNetworks(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context) {
  return Networks(utils::NewCommandObject(ui, context));
}

}  // namespace wi::plugin::commands::network

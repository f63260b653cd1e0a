#include "plugin/commands/compute/keys.h"

namespace wi::plugin::commands::compute {

Keys NewKeys(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context) {
  return Keys(utils::NewCommandObject(ui, context));
}

}  // namespace wi::plugin::commands::compute

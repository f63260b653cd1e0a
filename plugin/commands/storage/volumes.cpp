#include "plugin/commands/storage/volumes.h"

namespace wi::plugin::commands::storage {

Volumes NewVolumes(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context) {
  return Volumes(utils::NewCommandObject(ui, context));
}

}  // namespace wi::plugin::commands::storage

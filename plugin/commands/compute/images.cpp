#include "plugin/commands/compute/images.h"

namespace wi::plugin::commands::compute {

Images NewImages(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context) {
  return Images(utils::NewCommandObject(ui, context));
}

}  // namespace wi::plugin::commands::compute

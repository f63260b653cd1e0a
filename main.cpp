// Entry of the wendric-iaas plug-in: the start-up sequence, then the SDK's
// start routine with the plug-in object. Running out of memory anywhere on
// the way ends through the failure flow with status 1. A run that comes to its
// end ends through Exit too, so that output which could not be written is no
// success.

#include "platform/os/exit.h"
#include "plugin/out_of_memory.h"
#include "plugin/start_up.h"
#include "plugin/wendric_iaas_cli_plugin.h"
#include "sdk/plugin/plugin.h"

int main(int argc, char** argv) {
  wi::plugin::RunToEndOrOutOfMemory([&] {
    wi::plugin::InitProcess();
    wi::plugin::WendricIaasCliPlugin plugin;
    wi::sdk::plugin::Start(plugin, argc, argv);
  });
  wi::platform::os::Exit(0);
}

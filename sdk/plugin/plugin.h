#pragma once
// What a plug-in object offers the SDK, and the SDK's start routine.

#include <memory>
#include <string>
#include <vector>

#include "sdk/plugin/plugin_context.h"
#include "sdk/plugin/plugin_metadata.h"

namespace wi::sdk::plugin {

class Plugin {
 public:
  virtual ~Plugin() = default;
  virtual PluginMetadata GetMetadata() = 0;
  virtual void Run(PluginContext& context, const std::vector<std::string>& args) = 0;
};

// The entry of a plug-in executable: the process's arguments without the
// program name go to StartWithArgs.
void Start(Plugin& plugin, int argc, char** argv);

// With the single argument "SendMetadata" writes the metadata answer to
// standard output; otherwise builds the context, switches the SDK's messages
// to the configured locale and calls Run with the arguments unchanged. A
// configuration that cannot be loaded stops the process with
// "configuration error: " and exit status 2.
void StartWithArgs(Plugin& plugin, const std::vector<std::string>& args);

// The context for the named plug-in; reads nothing yet. A later failure to
// load the host or Cloud Foundry configuration stops the process.
std::shared_ptr<PluginContext> InitPluginContext(const std::string& plugin_name);

}  // namespace wi::sdk::plugin

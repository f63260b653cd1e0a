#pragma once
// The plug-in object the SDK drives: the metadata answer, or one command run.

#include <memory>
#include <string>
#include <vector>

#include "sdk/ostrix/terminal/ui.h"
#include "sdk/plugin/plugin.h"

namespace wi::plugin {

class WendricIaasCliPlugin final : public sdk::plugin::Plugin {
 public:
  sdk::plugin::PluginMetadata GetMetadata() override;
  // Prepares the terminal, the trace output and the help output, then runs
  // the command-line application with "wendric-iaas" in front of args.
  void Run(sdk::plugin::PluginContext& context, const std::vector<std::string>& args) override;

  // The terminal made by the first Run; kept for later runs.
  sdk::ostrix::terminal::UI* ui() const { return ui_.get(); }

 private:
  std::unique_ptr<sdk::ostrix::terminal::UI> ui_;
};

// The process-wide trace printer from the trace environment setting, else
// from the context's trace setting; it never writes into a configuration
// file (the host CLI's two and the plug-in's own).
void initTrace(sdk::plugin::PluginContext& context);

// Installs the plug-in's command help template and a help printer that puts
// the host CLI's name in place of "${COMMAND_NAME}" in every help text.
void initCustomizedHelp(sdk::plugin::PluginContext& context);

}  // namespace wi::plugin

/*
 * Answers the host's metadata query and runs one command line. Run creates the terminal if there
 * is none yet, installs the process-wide trace printer and help output, and only then builds the
 * application, passes it the words and flushes both output streams. The trace and help settings
 * live in shared state outside the plug-in object, so they outlast the call that made them.
 */
#include "plugin/wendric_iaas_cli_plugin.h"

#include <sstream>

#include "platform/cli/help.h"
#include "platform/io/writer_stream.h"
#include "platform/os/path.h"
#include "plugin/cli_app.h"
#include "plugin/metadata/command_table.h"
#include "plugin/metadata/plugin_commands.h"
#include "sdk/ostrix/configuration/config_helpers/config_helpers.h"
#include "sdk/ostrix/env.h"
#include "sdk/ostrix/terminal/standard_streams.h"
#include "sdk/ostrix/trace/global_printer.h"
#include "sdk/ostrix/trace/logger.h"

namespace wi::plugin {
namespace {

// The files a trace is never written into: the host CLI's configuration, the
// Cloud Foundry one and the plug-in's own, each read by a later run.
std::vector<std::string> ConfigurationFiles(sdk::plugin::PluginContext& context) {
  namespace config_helpers = sdk::ostrix::configuration::config_helpers;
  std::vector<std::string> files = {config_helpers::ConfigFilePath(), config_helpers::CFConfigFilePath()};
  // Without a plug-in folder there is no own file to protect, so the list stays at two.
  if (const std::string folder = context.PluginDirectory(); !folder.empty()) {
    files.push_back(platform::os::JoinPath({folder, "config.json"}));
  }
  return files;
}

}  // namespace

sdk::plugin::PluginMetadata WendricIaasCliPlugin::GetMetadata() {
  sdk::plugin::PluginMetadata metadata;
  metadata.Name = "wendric-iaas";
  metadata.Version = {0, 0, 1};
  metadata.MinCliVersion = {0, 0, 1};
  metadata.Namespaces = metadata::pluginNamespaces();
  metadata.Commands = metadata::GetPluginCommands();
  return metadata;
}

void WendricIaasCliPlugin::Run(sdk::plugin::PluginContext& context, const std::vector<std::string>& args) {
  if (!ui_) ui_ = sdk::ostrix::terminal::NewStdUI();
  initTrace(context);
  initCustomizedHelp(context);

  // Declared before app, which keeps pointers to both streams, so they are destroyed after it.
  platform::io::WriterStream out(sdk::ostrix::terminal::StdoutWriter());
  platform::io::WriterStream err_out(sdk::ostrix::terminal::StderrWriter());
  platform::cli::App app = GetCliApp(context, *ui_);
  app.Version = "0.0.1";
  app.Writer = &out;
  app.ErrWriter = &err_out;

  std::vector<std::string> words;
  words.reserve(args.size() + 1);
  words.push_back("wendric-iaas");
  words.insert(words.end(), args.begin(), args.end());
  // Failures have been printed and have set the exit status by now.
  (void)app.Run(words);
  out.flush();
  err_out.flush();
}

void initTrace(sdk::plugin::PluginContext& context) {
  const std::string from_environment = sdk::ostrix::TraceEnv.Get();
  sdk::ostrix::trace::SetGlobalPrinter(sdk::ostrix::trace::NewLogger(
      from_environment.empty() ? context.Trace() : from_environment, ConfigurationFiles(context)));
}

void initCustomizedHelp(sdk::plugin::PluginContext& context) {
  platform::cli::CommandHelpTemplate() = metadata::commandHelpTemplate();
  // Copied before the assignment below; a lambda that looked up the current printer would call
  // itself without end.
  platform::cli::HelpPrinterFunc replaced = platform::cli::HelpPrinter();
  // The printer outlives this call, so it holds the name itself and not the context.
  const std::string cli_name = context.CLIName();
  platform::cli::HelpPrinter() = [replaced, cli_name](std::ostream& destination, const std::string& templ,
                                                      const platform::text::templating::Value& data) -> error {
    // Rendering goes to a buffer first, so a failed render writes nothing to destination.
    std::ostringstream rendered;
    if (error err = replaced(rendered, templ, data)) return err;
    std::string text = rendered.str();
    static constexpr std::string_view kPlaceholder = "${COMMAND_NAME}";
    // The search resumes behind the inserted name, so that name is never itself expanded: with
    // "cli" put in at 0, it goes on at 3.
    for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + cli_name.size())) {
      text.replace(at, kPlaceholder.size(), cli_name);
    }
    destination << text;
    return nullptr;
  };
}

}  // namespace wi::plugin

/*
 * Runs a plug-in executable once: it either answers the metadata query and returns, or builds a
 * context and hands control to the plug-in. The order in the second case matters, because the
 * locale is read from the context and the translations must be in place before the plug-in prints
 * messages.
 */
#include "sdk/plugin/plugin.h"

#include <unistd.h>

#include <string_view>

#include "platform/os/command_line.h"
#include "platform/os/exit.h"
#include "platform/os/write_fully.h"
#include "sdk/i18n/i18n.h"
#include "sdk/ostrix/configuration/config_helpers/config_helpers.h"
#include "sdk/ostrix/configuration/core_config/repository.h"
#include "sdk/ostrix/version_type.h"
#include "sdk/plugin/plugin_context_impl.h"

namespace wi::sdk::plugin {
namespace {

[[noreturn]] void Fail(std::string_view message) { platform::os::PrintAndExit(message, 2); }

// Writes the bytes to standard output; a failed write ends the run with status
// 1 when it exits (platform::os::Exit).
void WriteStdout(std::string_view bytes) { (void)platform::os::WriteFully(STDOUT_FILENO, bytes); }

}  // namespace

void Start(Plugin& plugin, int argc, char** argv) {
  StartWithArgs(plugin, platform::os::CommandLineArguments(argc, argv));
}

void StartWithArgs(Plugin& plugin, const std::vector<std::string>& args) {
  // The query must stand alone: "SendMetadata" followed by another argument goes to Run like any
  // other command.
  if (args.size() == 1 && args[0] == "SendMetadata") {
    PluginMetadata metadata = plugin.GetMetadata();
    // Replaces whatever SDK version the plug-in filled in with the one it was built against.
    metadata.SDKVersion = ToPluginVersion(ostrix::CurrentSDKVersion);
    auto answer = MarshalMetadata(metadata);
    if (!answer) Fail(answer.error()->Error());
    WriteStdout(*answer);
    return;
  }
  const std::string name = plugin.GetMetadata().Name;
  // This local pointer keeps the context alive while Run uses it by reference.
  auto context = InitPluginContext(name);
  i18n::SetSDKTranslate(i18n::Tfunc({context->Locale()}));
  plugin.Run(*context, args);
}

std::shared_ptr<PluginContext> InitPluginContext(const std::string& plugin_name) {
  // The handler also copes with a null error, printing just the prefix.
  auto repository = ostrix::configuration::core_config::NewCoreConfig(
      [](const error& err) { Fail("configuration error: " + (err ? err->Error() : std::string())); });
  return createPluginContext(ostrix::configuration::config_helpers::PluginDir(plugin_name), std::move(repository));
}

}  // namespace wi::sdk::plugin

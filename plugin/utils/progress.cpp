#include "plugin/utils/progress.h"

#include "plugin/i18n/i18n.h"
#include "sdk/ostrix/terminal/color.h"

namespace wi::plugin::utils {

std::string Entity(std::string_view text) { return sdk::ostrix::terminal::EntityNameColor(text); }

void SayProgress(CommandObject& command, std::string_view message_id, platform::i18n::Values values) {
  values["AccountName"] = Entity(command.Context.CurrentAccount().Name);
  values["Username"] = Entity(command.Context.UserEmail());
  command.UI.Say(i18n::T(message_id, values));
}

void SayProgressUnlessJSON(CommandObject& command, const platform::cli::ParsedCommandLine& command_line,
                           std::string_view message_id, platform::i18n::Values values) {
  if (!WantsJSON(command_line)) SayProgress(command, message_id, std::move(values));
}

bool WantsJSON(const platform::cli::ParsedCommandLine& command_line) { return command_line.Bool("json"); }

}  // namespace wi::plugin::utils

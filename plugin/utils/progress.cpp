#include "plugin/utils/progress.h"

#include "plugin/i18n/i18n.h"
#include "sdk/ostrix/terminal/color.h"
#include "sdk/ostrix/terminal/shown_text.h"

namespace wi::plugin::utils {

std::string Entity(std::string_view text) { return sdk::ostrix::terminal::EntityNameColor(text); }

void SayProgress(CommandObject& command, std::string_view message_id, platform::i18n::Values values) {
  // The account's name and the user's e-mail come from the host CLI's files
  // and the token: their controls are made visible on a terminal before they
  // are coloured.
  values["AccountName"] = Entity(sdk::ostrix::terminal::ShownText(command.Context.CurrentAccount().Name));
  values["Username"] = Entity(sdk::ostrix::terminal::ShownText(command.Context.UserEmail()));
  command.UI.Say(i18n::T(message_id, values));
}

void SayProgressUnlessJSON(CommandObject& command, const platform::cli::ParsedCommandLine& command_line,
                           std::string_view message_id, platform::i18n::Values values) {
  if (!WantsJSON(command_line)) SayProgress(command, message_id, std::move(values));
}

bool WantsJSON(const platform::cli::ParsedCommandLine& command_line) { return command_line.Bool("json"); }

}  // namespace wi::plugin::utils

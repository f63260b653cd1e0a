#pragma once
// The progress line that a command says before its first request.

#include <string>
#include <string_view>

#include "platform/cli/parsed_command_line.h"
#include "platform/i18n/values.h"
#include "plugin/utils/command_object.h"

namespace wi::plugin::utils {

// The text in the entity-name colour.
std::string Entity(std::string_view text);

// Says the translation of message_id with AccountName (the targeted account's
// name) and Username (the user's e-mail), both coloured, besides the
// command's own values (coloured by the caller as the command needs).
void SayProgress(CommandObject& command, std::string_view message_id, platform::i18n::Values values = {});

// SayProgress unless the command line sets the json flag.
void SayProgressUnlessJSON(CommandObject& command, const platform::cli::ParsedCommandLine& command_line,
                           std::string_view message_id, platform::i18n::Values values = {});

// Whether the json flag is set.
bool WantsJSON(const platform::cli::ParsedCommandLine& command_line);

}  // namespace wi::plugin::utils

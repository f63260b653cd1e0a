#pragma once
// The argument rule of the commands on one object: exactly one positional
// argument, else the command's own message through FailWithError before
// anything else is printed or requested.

#include <string>
#include <string_view>

#include "platform/cli/parsed_command_line.h"
#include "platform/errors/error.h"
#include "sdk/ostrix/terminal/ui.h"

namespace wi::plugin::utils {

// The one positional argument, or the exit error of FailWithError of the
// translation of message_id when there are none or several.
Result<std::string> RequireOneArgument(const platform::cli::ParsedCommandLine& command_line,
                                       std::string_view message_id, sdk::ostrix::terminal::UI& ui);

}  // namespace wi::plugin::utils

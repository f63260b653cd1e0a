/*
 * Tests the argument count before Arg(0) is read, and turns a wrong count into a failed result
 * carrying what FailWithError returns.
 */
#include "plugin/utils/arguments.h"

#include "plugin/i18n/i18n.h"
#include "plugin/utils/failure.h"

namespace wi::plugin::utils {

Result<std::string> RequireOneArgument(const platform::cli::ParsedCommandLine& command_line,
                                       std::string_view message_id, sdk::ostrix::terminal::UI& ui) {
  if (command_line.NArg() != 1) return platform::errors::Fail(FailWithError(i18n::T(message_id), ui));
  return command_line.Arg(0);
}

}  // namespace wi::plugin::utils

#include "plugin/utils/failure.h"

#include <string>

#include "platform/cli/exit_error.h"
#include "plugin/i18n/i18n.h"
#include "sdk/ostrix/terminal/color.h"
#include "sdk/ostrix/terminal/shown_text.h"
#include "sdk/ostrix/trace/global_printer.h"

namespace wi::plugin::utils {

using i18n::T;

namespace {

// The failure lines: the traced message as it is, the shown one as given.
error Fail(const sdk::ostrix::trace::PrintValue& traced, std::string_view shown, sdk::ostrix::terminal::UI& ui) {
  sdk::ostrix::trace::GlobalPrinter()->Println({T("Failing with error: "), traced});
  ui.Say(sdk::ostrix::terminal::FailureColor(T("FAILED")));
  ui.Say(std::string(shown) + "\n");
  return platform::cli::NewExitError("", 1);
}

}  // namespace

error FailWithError(std::string_view message, sdk::ostrix::terminal::UI& ui) {
  return Fail(sdk::ostrix::trace::PrintValue::ProgramText(message), message, ui);
}

error FailGotError(const error& err, sdk::ostrix::terminal::UI& ui) {
  if (platform::errors::IsDeadlineExceeded(err)) {
    return FailWithError(T("Timed out trying to connect to Veltrom Cloud Wendric Infrastructure Service."), ui);
  }
  // An error's text may quote the service (a description, a reason phrase):
  // its controls are made visible on a terminal. The program's own messages
  // keep their colours.
  const std::string message = err ? err->Error() : std::string();
  return Fail(message, sdk::ostrix::terminal::ShownText(message), ui);
}

error FailGotErrorAfter(std::string_view message_id, const error& err, sdk::ostrix::terminal::UI& ui) {
  ui.Failed(T(message_id));
  return FailGotError(err, ui);
}

error FailRequest(const error& err, sdk::ostrix::terminal::UI& ui, std::string_view failed_block_id) {
  if (!failed_block_id.empty()) return FailGotErrorAfter(failed_block_id, err, ui);
  return FailGotError(err, ui);
}

}  // namespace wi::plugin::utils

/*
 * Copies text unchanged or passes it through VisibleControls, with a separate terminal test for
 * each stream, so piping standard output does not change what ShownErrorText does.
 */
#include "sdk/ostrix/terminal/shown_text.h"

#include "platform/term/terminal.h"
#include "platform/text/utf8/visible_controls.h"
#include "sdk/ostrix/terminal/color.h"

namespace wi::sdk::ostrix::terminal {

std::string ShownText(std::string_view text) {
  if (!StdoutIsTerminal()) return std::string(text);
  return platform::text::utf8::VisibleControls(text);
}

std::string ShownErrorText(std::string_view text) {
  if (!platform::term::IsTerminal(2)) return std::string(text);
  return platform::text::utf8::VisibleControls(text);
}

}  // namespace wi::sdk::ostrix::terminal

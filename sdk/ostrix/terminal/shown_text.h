#pragma once
// Text that came from elsewhere (a service's names, descriptions and ids), as
// it is written to standard output or standard error.

#include <string>
#include <string_view>

namespace wi::sdk::ostrix::terminal {

// On a terminal, the text with its control characters made visible
// (platform::text::utf8::VisibleControls), so that it cannot rewrite the
// user's screen; otherwise (a pipe, a file) the text byte for byte.
std::string ShownText(std::string_view text);

// As ShownText, for text written to standard error: made visible when
// standard error is a terminal.
std::string ShownErrorText(std::string_view text);

}  // namespace wi::sdk::ostrix::terminal

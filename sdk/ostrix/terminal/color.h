#pragma once
// Colour of terminal output: the decision whether colour is on, taken at start-up (Init), and the
// functions that wrap a text in the ANSI SGR sequences of a colour. A text given to them is only
// wrapped, never interpreted: percent signs, braces and everything else pass unchanged.

#include <span>
#include <string>
#include <string_view>

namespace wi::sdk::ostrix::terminal {

// A colour: its SGR attribute numbers in order (1 bold, 31 red, ...).
using Color = std::span<const int>;

// A preference that a host program may set before InitColorSupport; compared with "true" and
// "false" exactly. Nothing in this program sets it.
inline constinit std::string ColorPreference{};

// Whether standard output was a terminal when Init tested it (false before Init).
bool StdoutIsTerminal();

// The colour decision for the colour setting's value, the preference and the terminal test:
// setting "false" gives off, "true" on; else preference "false" off, "true" on; else the terminal
// test. Any other value (also "TRUE" or "1") counts as unset.
bool DecideColors(std::string_view setting, std::string_view preference, bool stdout_is_terminal);

// DecideColors for the environment as it is now, ColorPreference and StdoutIsTerminal().
bool ColorsEnabled();

// Sets the colour switch, read by every colouring call, to ColorsEnabled().
void InitColorSupport();

// text wrapped as ESC[<attributes joined by ;>m text ESC[0m, or text unchanged when colour is off.
std::string Colorize(std::string_view text, Color color);

// text without SGR and erase-line sequences of at most two numbers of one or two digits.
std::string Decolorize(std::string_view text);

std::string HeaderColor(std::string_view text);              // bold
std::string CommandColor(std::string_view text);             // yellow, bold
std::string FailureColor(std::string_view text);             // red, bold
std::string SuccessColor(std::string_view text);             // green, bold
std::string EntityNameColor(std::string_view text);          // cyan, bold
std::string PromptColor(std::string_view text);              // cyan, bold
std::string TableContentHeaderColor(std::string_view text);  // cyan, bold
std::string WarningColor(std::string_view text);             // magenta, bold

}  // namespace wi::sdk::ostrix::terminal

/*
 * Decides whether output is coloured and wraps texts in colour sequences or strips them again. Two
 * process-wide switches carry the state: the terminal test fills one, and InitColorSupport
 * combines it with the environment and the preference into the other, which Colorize reads on each
 * call. The terminal test must therefore run before InitColorSupport, or the decision sees no
 * terminal.
 */
#include "sdk/ostrix/terminal/color.h"

#include <re2/re2.h>

#include <atomic>
#include <charconv>

#include "platform/term/terminal.h"
#include "sdk/ostrix/env.h"
#include "sdk/ostrix/terminal/color_internal.h"

namespace wi::sdk::ostrix::terminal {
namespace {

// False until InitColorSupport runs, so text coloured earlier comes out plain. Atomic, so other
// threads may read it while it is being set.
std::atomic<bool> colors_on{false};
std::atomic<bool> stdout_is_terminal{false};

constexpr int kBold[] = {1};
// The order is the order in the output: {33, 1} becomes ESC[33;1m.
constexpr int kYellowBold[] = {33, 1};
constexpr int kRedBold[] = {31, 1};
constexpr int kGreenBold[] = {32, 1};
constexpr int kCyanBold[] = {36, 1};
constexpr int kMagentaBold[] = {35, 1};

}  // namespace

namespace internal {

void TestStdoutIsTerminal() { stdout_is_terminal = platform::term::IsTerminal(1); }

const RE2& DecolorizePattern() {
  // The bar inside the brackets is a literal character, so ESC[1| matches as well as ESC[1m and
  // ESC[1K. The numbers are optional, which lets ESC[m match.
  static const RE2 pattern(R"(\x1B\[([0-9]{1,2}(;[0-9]{1,2})?)?[m|K])");
  return pattern;
}

}  // namespace internal

bool StdoutIsTerminal() { return stdout_is_terminal; }

bool DecideColors(std::string_view setting, std::string_view preference, bool is_terminal) {
  // A setting of "true" overrides a preference of "false": with that pair this is true and
  // user_enabled below is true as well. With setting "false" and preference "true" it is false, so
  // the function returns before the preference can turn colour on.
  const bool user_did_not_disable = setting != "false" && (preference != "false" || setting == "true");
  if (!user_did_not_disable) return false;
  const bool user_enabled = preference == "true" || setting == "true";
  if (user_enabled) return true;
  return is_terminal;
}

bool ColorsEnabled() { return DecideColors(ColorEnv.Get(), ColorPreference, StdoutIsTerminal()); }

void InitColorSupport() { colors_on = ColorsEnabled(); }

std::string Colorize(std::string_view text, Color color) {
  if (!colors_on) return std::string(text);
  std::string result = "\x1b[";
  for (std::size_t i = 0; i < color.size(); ++i) {
    if (i > 0) result += ';';
    // Room for a 32-bit int with its sign, 11 characters at most; to_chars adds no terminating
    // null, hence the append up to end.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, color[i]).ptr;
    result.append(digits, end);
  }
  result += 'm';
  result.append(text);
  result += "\x1b[0m";
  return result;
}

std::string Decolorize(std::string_view text) {
  std::string result(text);
  RE2::GlobalReplace(&result, internal::DecolorizePattern(), "");
  return result;
}

std::string HeaderColor(std::string_view text) { return Colorize(text, kBold); }
std::string CommandColor(std::string_view text) { return Colorize(text, kYellowBold); }
std::string FailureColor(std::string_view text) { return Colorize(text, kRedBold); }
std::string SuccessColor(std::string_view text) { return Colorize(text, kGreenBold); }
std::string EntityNameColor(std::string_view text) { return Colorize(text, kCyanBold); }
std::string PromptColor(std::string_view text) { return Colorize(text, kCyanBold); }
std::string TableContentHeaderColor(std::string_view text) { return Colorize(text, kCyanBold); }
std::string WarningColor(std::string_view text) { return Colorize(text, kMagentaBold); }

}  // namespace wi::sdk::ostrix::terminal

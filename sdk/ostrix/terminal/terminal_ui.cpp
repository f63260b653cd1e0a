/*
 * Puts the user interface on three streams: plain text goes through Say to the output or through
 * Error to the error output, and the coloured variants wrap their text before calling these two.
 * Questions are prompts tied to the same input and output, and the type of the destination given
 * to Resolve decides how an answer is read. Ask, AskForPassword and the confirmations share the
 * ask-once options, while SelectOne lets its prompt repeat.
 */
#include "sdk/ostrix/terminal/terminal_ui.h"

#include "sdk/i18n/i18n.h"
#include "sdk/ostrix/terminal/color.h"
#include "sdk/ostrix/terminal/standard_streams.h"

namespace wi::sdk::ostrix::terminal {
namespace {

// The options of the ready-made prompts: asked once, no default shown.
PromptOptions AskOnce(bool hide_input) {
  PromptOptions options;
  options.HideInput = hide_input;
  options.HideDefault = true;
  options.NoLoop = true;
  return options;
}

}  // namespace

// Text and line feed are joined first so that they leave in one Write. A write error is dropped,
// and callers are not told of it.
void terminalUI::Say(std::string_view text) { (void)Out->Write(std::string(text) + "\n"); }

void terminalUI::Error(std::string_view text) { (void)ErrOut->Write(std::string(text) + "\n"); }

void terminalUI::Warn(std::string_view text) { Say(WarningColor(text)); }

void terminalUI::WarnOnErrorOutput(std::string_view text) { Error(WarningColor(text)); }

void terminalUI::Ok() { Say(SuccessColor(i18n::SDKTranslate("OK"))); }

void terminalUI::Failed(std::string_view text) {
  Error(FailureColor(i18n::SDKTranslate("FAILED")));
  Error(text);
  Error("");
}

std::unique_ptr<terminal::Table> terminalUI::Table(std::vector<std::string> headers) {
  return NewTable(*Out, std::move(headers));
}

terminal::Prompt terminalUI::Prompt(std::string_view message, std::optional<PromptOptions> options) {
  terminal::Prompt prompt = NewPrompt(std::string(message), std::move(options));
  // The streams are set after construction, so the caller receives a prompt that is ready but has
  // not asked anything yet.
  prompt.Reader = In;
  prompt.Writer = Out;
  return prompt;
}

terminal::Prompt terminalUI::ChoicesPrompt(std::string_view message, std::vector<std::string> choices,
                                           std::optional<PromptOptions> options) {
  terminal::Prompt prompt = NewChoicesPrompt(std::string(message), std::move(choices), std::move(options));
  prompt.Reader = In;
  prompt.Writer = Out;
  return prompt;
}

PromptAnswer<std::string> terminalUI::Ask(std::string_view text) {
  PromptAnswer<std::string> answer;
  answer.err = Prompt(text, AskOnce(false)).Resolve(&answer.value);
  return answer;
}

PromptAnswer<std::string> terminalUI::AskForPassword(std::string_view text) {
  PromptAnswer<std::string> answer;
  answer.err = Prompt(text, AskOnce(true)).Resolve(&answer.value);
  return answer;
}

PromptAnswer<bool> terminalUI::Confirm(std::string_view text) { return ConfirmWithDefault(false, text); }

PromptAnswer<bool> terminalUI::ConfirmWithDefault(bool default_value, std::string_view text) {
  // The default is in place before Resolve runs, so an empty answer keeps it: "" with true gives
  // true.
  PromptAnswer<bool> answer{default_value, nullptr};
  answer.err = Prompt(text, AskOnce(false)).Resolve(&answer.value);
  // An unclear answer leaves the destination as it was; the default stands.
  if (answer.err) answer.value = default_value;
  return answer;
}

PromptAnswer<int> terminalUI::SelectOne(std::vector<std::string> choices, std::string_view text) {
  // NoLoop stays unset here, unlike in AskOnce, so a number outside the list is asked for again.
  PromptOptions options;
  options.HideDefault = true;
  std::string answer;
  // The choices are moved into the prompt below, but the search afterwards still needs them.
  const std::vector<std::string> listed = choices;
  if (error err = ChoicesPrompt(text, std::move(choices), options).Resolve(&answer)) return {-1, err};
  // Resolve gives the chosen text, not its number, so equal choices share the first index: picking
  // 3 from a, b, a gives 0.
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if (listed[i] == answer) return {static_cast<int>(i), nullptr};
  }
  // No listed text matched, as after an empty line. Callers must check for -1 even when err is
  // null.
  return {-1, nullptr};
}

std::unique_ptr<UI> NewUI(platform::io::Reader& in, platform::io::Writer& out, platform::io::Writer& errOut) {
  return std::make_unique<terminalUI>(in, out, errOut);
}

std::unique_ptr<UI> NewStdUI() { return NewUI(StdinReader(), StdoutWriter(), StderrWriter()); }

}  // namespace wi::sdk::ostrix::terminal

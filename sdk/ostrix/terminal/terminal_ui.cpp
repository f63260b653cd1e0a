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

void terminalUI::Say(std::string_view text) { (void)Out->Write(std::string(text) + "\n"); }

void terminalUI::Error(std::string_view text) { (void)ErrOut->Write(std::string(text) + "\n"); }

void terminalUI::Warn(std::string_view text) { Say(WarningColor(text)); }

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

Result<std::string> terminalUI::Ask(std::string_view text) {
  std::string answer;
  if (error err = Prompt(text, AskOnce(false)).Resolve(&answer)) return platform::errors::Fail(err);
  return answer;
}

Result<std::string> terminalUI::AskForPassword(std::string_view text) {
  std::string answer;
  if (error err = Prompt(text, AskOnce(true)).Resolve(&answer)) return platform::errors::Fail(err);
  return answer;
}

Result<bool> terminalUI::Confirm(std::string_view text) { return ConfirmWithDefault(false, text); }

Result<bool> terminalUI::ConfirmWithDefault(bool default_value, std::string_view text) {
  bool answer = default_value;
  if (error err = Prompt(text, AskOnce(false)).Resolve(&answer)) return platform::errors::Fail(err);
  return answer;
}

Result<int> terminalUI::SelectOne(std::vector<std::string> choices, std::string_view text) {
  PromptOptions options;
  options.HideDefault = true;
  std::string answer;
  const std::vector<std::string> listed = choices;
  if (error err = ChoicesPrompt(text, std::move(choices), options).Resolve(&answer)) return platform::errors::Fail(err);
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if (listed[i] == answer) return static_cast<int>(i);
  }
  return -1;
}

std::unique_ptr<UI> NewUI(platform::io::Reader& in, platform::io::Writer& out, platform::io::Writer& errOut) {
  return std::make_unique<terminalUI>(in, out, errOut);
}

std::unique_ptr<UI> NewStdUI() { return NewUI(StdinReader(), StdoutWriter(), StderrWriter()); }

}  // namespace wi::sdk::ostrix::terminal

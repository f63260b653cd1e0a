/*
 * Declares the stream-backed UI, whose methods all work on the three streams given to the
 * constructor. It keeps pointers to them and no other state, so prompts, tables and messages made
 * through one object share the same input and output.
 */
#pragma once
// The standard UI over an input, an output and an error output.

#include "sdk/ostrix/terminal/ui.h"

namespace wi::sdk::ostrix::terminal {

class terminalUI final : public UI {
 public:
  terminalUI(platform::io::Reader& in, platform::io::Writer& out, platform::io::Writer& err_out)
      : In(&in), Out(&out), ErrOut(&err_out) {}

  PromptAnswer<std::string> Ask(std::string_view text) override;
  PromptAnswer<std::string> AskForPassword(std::string_view text) override;
  // The terminal:: prefix is needed because the member functions Prompt and Table hide the types
  // of the same names inside this class.
  terminal::Prompt ChoicesPrompt(std::string_view message, std::vector<std::string> choices,
                                 std::optional<PromptOptions> options) override;
  PromptAnswer<bool> Confirm(std::string_view text) override;
  PromptAnswer<bool> ConfirmWithDefault(bool default_value, std::string_view text) override;
  void Failed(std::string_view text) override;
  void Ok() override;
  terminal::Prompt Prompt(std::string_view message, std::optional<PromptOptions> options) override;
  void Say(std::string_view text) override;
  PromptAnswer<int> SelectOne(std::vector<std::string> choices, std::string_view text) override;
  std::unique_ptr<terminal::Table> Table(std::vector<std::string> headers) override;
  void Warn(std::string_view text) override;
  void WarnOnErrorOutput(std::string_view text) override;
  platform::io::Writer& Writer() override { return *Out; }

  // The text and a line feed on the error output.
  void Error(std::string_view text);

  // Not owned: the constructor takes the addresses of its arguments, so the streams must live as
  // long as this object and the prompts and tables made from it.
  platform::io::Reader* In;
  platform::io::Writer* Out;
  platform::io::Writer* ErrOut;
};

}  // namespace wi::sdk::ostrix::terminal

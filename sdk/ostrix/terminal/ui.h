#pragma once
// The terminal UI through which a plug-in talks to its user. Every text handed to it is printed or
// shown as it is: nothing is ever read as a format, so service text with "%" or "{{" is safe.
// Callers fill their messages before (translations with named values, concatenation).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/error.h"
#include "platform/io/reader.h"
#include "platform/io/writer.h"
#include "sdk/ostrix/terminal/prompt.h"
#include "sdk/ostrix/terminal/table.h"

namespace wi::sdk::ostrix::terminal {

// What a ready-made prompt gives: its value together with its error. On an
// error the value is still set, as each prompt says (the answer so far, the
// default, -1).
template <class T>
struct PromptAnswer {
  T value{};
  error err;
};

class UI {
 public:
  virtual ~UI() = default;

  // Asks once for a text (no default shown); the answer, and on a read failure
  // the answer so far (empty) with the error.
  virtual PromptAnswer<std::string> Ask(std::string_view text) = 0;
  // As Ask, read without echo when the input is a terminal.
  virtual PromptAnswer<std::string> AskForPassword(std::string_view text) = 0;
  // A choice prompt on the UI's input and output.
  virtual terminal::Prompt ChoicesPrompt(std::string_view message, std::vector<std::string> choices,
                                         std::optional<PromptOptions> options) = 0;
  // Asks once for y/yes/n/no (any letter case); an empty answer is false, an unclear one the
  // error ErrInputNotBool().
  // On an error the answer is false.
  virtual PromptAnswer<bool> Confirm(std::string_view text) = 0;
  // As Confirm, an empty answer giving default_value. On an error the answer is default_value.
  virtual PromptAnswer<bool> ConfirmWithDefault(bool default_value, std::string_view text) = 0;
  // On the error output: "FAILED" (translated, failure colour), the text, an empty line.
  virtual void Failed(std::string_view text) = 0;
  // "OK" (translated, success colour) and a line feed on the output.
  virtual void Ok() = 0;
  // A single-value prompt on the UI's input and output.
  virtual terminal::Prompt Prompt(std::string_view message, std::optional<PromptOptions> options) = 0;
  // The text and a line feed on the output.
  virtual void Say(std::string_view text) = 0;
  // Asks for a number from the list until one is valid; the index (from 0) of the first choice
  // equal to the chosen text, or -1 for an empty answer; -1 with the error on a read failure.
  virtual PromptAnswer<int> SelectOne(std::vector<std::string> choices, std::string_view text) = 0;
  // A table that prints to the output.
  virtual std::unique_ptr<terminal::Table> Table(std::vector<std::string> headers) = 0;
  // The text in the warning colour and a line feed on the output.
  virtual void Warn(std::string_view text) = 0;
  // The text in the warning colour and a line feed on the error output, for a
  // warning that must stay out of the output (the output holds only JSON).
  virtual void WarnOnErrorOutput(std::string_view text) = 0;
  // The output writer.
  virtual platform::io::Writer& Writer() = 0;
};

// The standard UI on the three streams, which must outlive it.
std::unique_ptr<UI> NewUI(platform::io::Reader& in, platform::io::Writer& out, platform::io::Writer& errOut);

// NewUI on standard input, StdoutWriter() and StderrWriter().
std::unique_ptr<UI> NewStdUI();

}  // namespace wi::sdk::ostrix::terminal

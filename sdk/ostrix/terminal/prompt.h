#pragma once
// One question to the user: a single value, or a choice from a numbered list.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/error.h"
#include "platform/io/reader.h"
#include "platform/io/writer.h"
#include "sdk/ostrix/terminal/destination.h"

namespace wi::sdk::ostrix::terminal {

struct PromptOptions {
  bool Required = false;     // an empty answer is not accepted
  bool HideInput = false;    // the answer is read without echo (passwords)
  bool HideDefault = false;  // the current value is not shown in the question
  bool NoLoop = false;       // an invalid answer is returned as an error instead of asking again
  // Checks a non-empty answer of a single-value prompt before it is converted.
  std::function<error(std::string_view answer)> ValidateFunc;
};

class Prompt {
 public:
  // A prompt on the process's standard input and output; absent options count as all false.
  Prompt(std::string message, std::vector<std::string> choices, std::optional<PromptOptions> options);

  // Asks, reads and stores the answer in destination: a choice prompt when there are choices,
  // else a single-value prompt. Never reads the message or an answer as a format.
  error Resolve(Destination destination);

  platform::io::Reader* Reader;  // where the answer is read from
  platform::io::Writer* Writer;  // where the question, the echo and the retry messages go

 private:
  error ResolveValue(const Destination& destination);
  error ResolveChoice(const Destination& destination);
  // Writes the question and the marker, reads one answer.
  Result<std::string> ReadAnswer(const std::string& question);
  void Retry(std::string_view message);

  std::string message;
  std::vector<std::string> choices;
  PromptOptions options;
};

Prompt NewPrompt(std::string message, std::optional<PromptOptions> options);
Prompt NewChoicesPrompt(std::string message, std::vector<std::string> choices, std::optional<PromptOptions> options);

}  // namespace wi::sdk::ostrix::terminal

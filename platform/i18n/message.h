#pragma once
// One message of a message file: its id and its text in one language.

#include <map>
#include <string>
#include <vector>

namespace wi::platform::i18n {

struct Message {
  std::string id;
  std::string translation;
};

// What a catalogue holds for each id once the messages have been added in
// turn: a later non-empty text replaces an earlier one, an empty one does not.
// The build-time tool prepares message files with it.
inline std::map<std::string, std::string> FinalTexts(const std::vector<Message>& messages) {
  std::map<std::string, std::string> texts;
  for (const Message& message : messages) {
    auto [it, inserted] = texts.emplace(message.id, message.translation);
    if (!inserted && !message.translation.empty()) it->second = message.translation;
  }
  return texts;
}

}  // namespace wi::platform::i18n

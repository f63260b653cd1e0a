#include "platform/i18n/message_file.h"

#include <nlohmann/json.hpp>

namespace wi::platform::i18n {

Result<std::vector<Message>> ParseMessageFile(std::string_view bytes) {
  // Non-throwing parse: a bad file gives a discarded value, not an exception.
  nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (doc.is_discarded()) return errors::Fail("message file is not valid JSON");
  if (!doc.is_array()) return errors::Fail("message file is not a JSON array");
  std::vector<Message> messages;
  messages.reserve(doc.size());
  for (const nlohmann::json& entry : doc) {
    if (!entry.is_object()) return errors::Fail("message file entry is not a JSON object");
    auto id = entry.find("id");
    if (id == entry.end() || !id->is_string()) return errors::Fail("message file entry has no text \"id\"");
    Message m;
    m.id = id->get_ref<const std::string&>();
    auto translation = entry.find("translation");
    if (translation != entry.end()) {
      if (!translation->is_string()) {
        return errors::Fail("message file entry \"" + m.id + "\" has a \"translation\" that is not text");
      }
      m.translation = translation->get_ref<const std::string&>();
    }
    messages.push_back(std::move(m));
  }
  return messages;
}

}  // namespace wi::platform::i18n

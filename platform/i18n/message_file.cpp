/*
 * Reads a message file into messages, trying the strict quick reader first and falling back to the
 * general JSON parser. Messages keep file order and repeated ids, which matters to FinalTexts,
 * where later texts replace earlier ones.
 */
#include "platform/i18n/message_file.h"

#include "platform/i18n/plain_message_reader.h"
#include "platform/json/reader.h"

namespace wi::platform::i18n {

Result<std::vector<Message>> ParseMessageFile(std::string_view bytes) {
  // No result here is not yet an error: the same bytes are parsed again in full, and only that
  // pass decides what is reported.
  if (auto plain = PlainMessageFileReader(bytes).Read()) return std::move(*plain);
  Result<json::Value> doc = json::Parse(bytes);
  if (!doc) return errors::Fail("message file is not valid JSON");
  if (doc->kind() != json::Value::Kind::Array) return errors::Fail("message file is not a JSON array");
  std::vector<Message> messages;
  messages.reserve(doc->Items().size());
  // One bad entry fails the whole file; keys other than the two looked up are ignored.
  for (const json::Value& entry : doc->Items()) {
    if (entry.kind() != json::Value::Kind::Object) return errors::Fail("message file entry is not a JSON object");
    const json::Value* id = entry.Find("id");
    if (id == nullptr || id->kind() != json::Value::Kind::String) {
      return errors::Fail("message file entry has no text \"id\"");
    }
    Message m;
    m.id = id->Text();
    // A missing translation is allowed and leaves the text empty, but one of another kind, null
    // included, is an error.
    if (const json::Value* translation = entry.Find("translation"); translation != nullptr) {
      if (translation->kind() != json::Value::Kind::String) {
        return errors::Fail("message file entry \"" + m.id + "\" has a \"translation\" that is not text");
      }
      m.translation = translation->Text();
    }
    messages.push_back(std::move(m));
  }
  return messages;
}

}  // namespace wi::platform::i18n

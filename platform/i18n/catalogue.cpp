#include "platform/i18n/catalogue.h"

#include <mutex>

#include "platform/i18n/locale_tags.h"
#include "platform/i18n/message_file.h"
#include "platform/i18n/placeholder_fill.h"

namespace wi::platform::i18n {

void MessageCatalogue::AddMessages(std::string_view tag, const std::vector<Message>& messages) {
  std::unique_lock lock(mutex_);
  auto tag_it = tags_.find(tag);
  if (tag_it == tags_.end()) tag_it = tags_.emplace(std::string(tag), Messages{}).first;
  Messages& held = tag_it->second;
  for (const Message& m : messages) {
    auto it = held.find(m.id);
    if (it == held.end()) {
      held.emplace(m.id, m.translation);
    } else if (!m.translation.empty()) {
      it->second = m.translation;
    }
  }
}

void MessageCatalogue::AddMessages(std::string_view tag, std::vector<Message>&& messages) {
  std::unique_lock lock(mutex_);
  auto tag_it = tags_.find(tag);
  if (tag_it == tags_.end()) tag_it = tags_.emplace(std::string(tag), Messages{}).first;
  Messages& held = tag_it->second;
  for (Message& m : messages) {
    auto it = held.lower_bound(m.id);
    if (it == held.end() || it->first != m.id) {
      held.emplace_hint(it, std::move(m.id), std::move(m.translation));
    } else if (!m.translation.empty()) {
      it->second = std::move(m.translation);
    }
  }
}

error MessageCatalogue::LoadMessageFile(std::string_view path, std::string_view bytes) {
  auto tag = LocaleTagOfFileName(path);
  if (!tag) return tag.error();
  auto messages = ParseMessageFile(bytes);
  if (!messages) return messages.error();
  AddMessages(*tag, std::move(*messages));
  return nullptr;
}

bool MessageCatalogue::HasTag(std::string_view tag) const {
  std::shared_lock lock(mutex_);
  auto it = tags_.find(tag);
  return it != tags_.end() && !it->second.empty();
}

std::optional<std::string> MessageCatalogue::Lookup(std::string_view tag, std::string_view id) const {
  std::shared_lock lock(mutex_);
  auto tag_it = tags_.find(tag);
  if (tag_it == tags_.end()) return std::nullopt;
  auto it = tag_it->second.find(id);
  if (it == tag_it->second.end()) return std::nullopt;
  return it->second;
}

std::string MessageCatalogue::Translate(std::string_view tag, std::string_view id, const Values& values) const {
  std::optional<std::string> text = Lookup(tag, id);
  if (!text || text->empty()) return std::string(id);
  if (text->find("{{") == std::string::npos) return *text;
  auto filled = FillPlaceholders(*text, values);
  if (!filled) return filled.error()->Error();
  if (filled->empty()) return std::string(id);
  return *filled;
}

Result<TranslateFunc> MessageCatalogue::TranslatorFor(std::string tag) const {
  if (!HasTag(tag)) return errors::Fail("no translations for language " + tag);
  return TranslateFunc([this, tag = std::move(tag)](std::string_view id, const Values& values) {
    return Translate(tag, id, values);
  });
}

MessageCatalogue& ProcessCatalogue() {
  static MessageCatalogue catalogue;
  return catalogue;
}

std::string Translate(std::string_view tag, std::string_view id, const Values& values) {
  return ProcessCatalogue().Translate(tag, id, values);
}

}  // namespace wi::platform::i18n

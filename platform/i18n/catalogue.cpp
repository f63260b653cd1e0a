/*
 * Keeps the translations of each locale tag as a stack of layers and resolves an id from the
 * newest layer down. Loads change the stack under the exclusive lock, while Lookup and HasTag read
 * it under the shared one; Translate fills placeholders in Lookup's copy after the lock is
 * released. A load that fails returns before tags_ is touched, so the catalogue stays as it was.
 * The bytes behind a prepared layer must outlive the catalogue.
 */
#include "platform/i18n/catalogue.h"

#include <mutex>

#include "platform/i18n/locale_tags.h"
#include "platform/i18n/message_file.h"
#include "platform/i18n/placeholder_fill.h"

namespace wi::platform::i18n {

namespace {

// Where id is held in one layer: its text, or nothing.
std::optional<std::string_view> FindIn(const PreparedMessages& layer, std::string_view id) {
  const PreparedMessage* message = layer.Find(id);
  if (message == nullptr) return std::nullopt;
  return layer.Text(*message);
}

// Serves the run-time map, whose type is private to MessageCatalogue and cannot be named here. For
// PreparedMessages the non-template overload wins, so std::visit can call one name for both kinds
// of layer.
template <typename Map>
std::optional<std::string_view> FindIn(const Map& layer, std::string_view id) {
  auto it = layer.find(id);
  if (it == layer.end()) return std::nullopt;
  // The view points into the layer, so the caller must copy the text before it releases the lock.
  return std::string_view(it->second);
}

bool LayerEmpty(const PreparedMessages& layer) { return layer.messages.empty(); }

template <typename Map>
bool LayerEmpty(const Map& layer) {
  return layer.empty();
}

}  // namespace

// Gives the map that run-time messages go into: the top layer if it is a map, otherwise a new one
// on top, so that they outrank prepared files loaded earlier. The caller must hold mutex_
// exclusively, and the reference lasts only until the layers next change.
MessageCatalogue::Messages& MessageCatalogue::RunTimeLayer(std::string_view tag) {
  auto tag_it = tags_.find(tag);
  if (tag_it == tags_.end()) tag_it = tags_.emplace(std::string(tag), Layers{}).first;
  Layers& layers = tag_it->second;
  if (layers.empty() || !std::holds_alternative<Messages>(layers.back())) layers.emplace_back(Messages{});
  return std::get<Messages>(layers.back());
}

void MessageCatalogue::AddMessages(std::string_view tag, const std::vector<Message>& messages) {
  std::unique_lock lock(mutex_);
  Messages& held = RunTimeLayer(tag);
  for (const Message& m : messages) {
    auto it = held.find(m.id);
    if (it == held.end()) {
      // An empty text is stored as well, so that Lookup can tell a held id from an unknown one.
      held.emplace(m.id, m.translation);
    } else if (!m.translation.empty()) {
      it->second = m.translation;
    }
  }
}

void MessageCatalogue::AddMessages(std::string_view tag, std::vector<Message>&& messages) {
  std::unique_lock lock(mutex_);
  Messages& held = RunTimeLayer(tag);
  for (Message& m : messages) {
    // One search serves both as the match test and as the insertion hint. The id is moved from
    // only after it has been compared.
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
  // AddMessages takes the lock itself, so naming and parsing are done without blocking readers.
  AddMessages(*tag, std::move(*messages));
  return nullptr;
}

error MessageCatalogue::LoadPreparedMessageFile(std::string_view path, const PreparedMessages& prepared) {
  auto tag = LocaleTagOfFileName(path);
  if (!tag) return tag.error();
  std::unique_lock lock(mutex_);
  auto tag_it = tags_.find(*tag);
  if (tag_it == tags_.end()) tag_it = tags_.emplace(std::move(*tag), Layers{}).first;
  // The same file loaded again becomes the newest layer; its older place
  // decides nothing any more (every text it holds is held newer), so it goes.
  Layers& layers = tag_it->second;
  // Files are recognised by address and count, not by content. Erasing must come before the
  // append, or the new layer would match itself and be removed.
  std::erase_if(layers, [&prepared](const Layer& layer) {
    const auto* held = std::get_if<PreparedMessages>(&layer);
    return held != nullptr && held->text.data() == prepared.text.data() &&
           held->messages.data() == prepared.messages.data() && held->messages.size() == prepared.messages.size();
  });
  layers.emplace_back(prepared);
  return nullptr;
}

// A tag can exist with nothing but empty layers, for instance after an empty file was loaded, so
// finding the tag is not enough.
bool MessageCatalogue::HasTag(std::string_view tag) const {
  std::shared_lock lock(mutex_);
  auto it = tags_.find(tag);
  if (it == tags_.end()) return false;
  for (const Layer& layer : it->second) {
    if (!std::visit([](const auto& held) { return LayerEmpty(held); }, layer)) return true;
  }
  return false;
}

std::optional<std::string> MessageCatalogue::Lookup(std::string_view tag, std::string_view id) const {
  std::shared_lock lock(mutex_);
  auto tag_it = tags_.find(tag);
  if (tag_it == tags_.end()) return std::nullopt;
  // The newest non-empty text; an id held with empty texts only is held empty.
  bool held_empty = false;
  // With "a1" in an older layer and "" in a newer one the result is "a1": an empty text is noted
  // but does not hide what lies below.
  for (auto layer = tag_it->second.rbegin(); layer != tag_it->second.rend(); ++layer) {
    std::optional<std::string_view> text = std::visit([id](const auto& held) { return FindIn(held, id); }, *layer);
    if (!text) continue;
    if (!text->empty()) return std::string(*text);
    held_empty = true;
  }
  if (held_empty) return std::string();
  return std::nullopt;
}

std::string MessageCatalogue::Translate(std::string_view tag, std::string_view id, const Values& values) const {
  std::optional<std::string> text = Lookup(tag, id);
  if (!text || text->empty()) return std::string(id);
  if (text->find("{{") == std::string::npos) return std::move(*text);
  auto filled = FillPlaceholders(*text, values);
  // There is no separate error channel here, so the failure's text takes the place of the
  // translation.
  if (!filled) return filled.error()->Error();
  if (filled->empty()) return std::string(id);
  return *filled;
}

Result<TranslateFunc> MessageCatalogue::TranslatorFor(std::string tag) const {
  if (!HasTag(tag)) return errors::Fail("no translations for language " + tag);
  // The function keeps a pointer to this catalogue, which must outlive it. The tag is checked
  // once, the text is looked up at each call.
  return TranslateFunc(
      [this, tag = std::move(tag)](std::string_view id, const Values& values) { return Translate(tag, id, values); });
}

// Built on first use, which the language makes thread-safe, so other static initialisers may call
// it too.
MessageCatalogue& ProcessCatalogue() {
  static MessageCatalogue catalogue;
  return catalogue;
}

std::string Translate(std::string_view tag, std::string_view id, const Values& values) {
  return ProcessCatalogue().Translate(tag, id, values);
}

}  // namespace wi::platform::i18n

#pragma once
// The process-wide message catalogue: per locale tag (such as "fr-fr"), a map
// from message id to its text. The SDK and the plug-in load their message files
// into the same catalogue and each keep their own translation function over it.

#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/errors/error.h"
#include "platform/i18n/message.h"
#include "platform/i18n/prepared_messages.h"
#include "platform/i18n/values.h"

namespace wi::platform::i18n {

class MessageCatalogue {
 public:
  MessageCatalogue() = default;
  MessageCatalogue(const MessageCatalogue&) = delete;
  MessageCatalogue& operator=(const MessageCatalogue&) = delete;

  // Adds messages under tag. For an id already held under the tag, a non-empty
  // later text replaces the earlier one; an empty one keeps it.
  void AddMessages(std::string_view tag, const std::vector<Message>& messages);
  // The same, taking the messages' texts over.
  void AddMessages(std::string_view tag, std::vector<Message>&& messages);

  // Parses a message file (a JSON array of {"id", "translation"} objects) and
  // adds it under the locale tag of the file's name ("fr_FR.all.json" -> fr-fr).
  error LoadMessageFile(std::string_view path, std::string_view bytes);

  // Adds a message file prepared at build time under the locale tag of its
  // name, as LoadMessageFile adds the file it was made from; the prepared
  // form is referred to, not copied.
  error LoadPreparedMessageFile(std::string_view path, const PreparedMessages& prepared);

  // Whether any message is held under tag.
  bool HasTag(std::string_view tag) const;

  // The text held for id under tag, if any.
  std::optional<std::string> Lookup(std::string_view tag, std::string_view id) const;

  // The text of id under tag with its placeholders filled. An id the tag lacks
  // comes back unchanged (placeholders not filled); a text without "{{" comes
  // back as it stands; a text that cannot be filled gives the failure's text;
  // an empty text or filled result gives the id.
  std::string Translate(std::string_view tag, std::string_view id, const Values& values = {}) const;

  // A translation function bound to tag; fails when nothing is held under tag.
  Result<TranslateFunc> TranslatorFor(std::string tag) const;

 private:
  using Messages = std::map<std::string, std::string, std::less<>>;
  // What the loads under one tag added, oldest first: prepared files as they
  // stand, and the messages added at run time in between merged into one map.
  // An id's text is its newest non-empty one, which is what adding every
  // message in turn would have kept.
  using Layer = std::variant<PreparedMessages, Messages>;
  using Layers = std::vector<Layer>;

  Messages& RunTimeLayer(std::string_view tag);

  mutable std::shared_mutex mutex_;
  std::map<std::string, Layers, std::less<>> tags_;
};

// The one catalogue of the process.
MessageCatalogue& ProcessCatalogue();

// Translate on the process catalogue.
std::string Translate(std::string_view tag, std::string_view id, const Values& values = {});

}  // namespace wi::platform::i18n

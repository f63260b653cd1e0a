#pragma once
// A message file in its final form, made at build time (platform/i18n/embed):
// one block of text and a table of offsets into it, sorted by id
// (PreparedIdBefore), with one entry per id. Loading it at start-up costs nothing: no inflating, no
// parsing, no copies; the table holds no pointers, so the dynamic loader has
// nothing to relocate in it either.

#include <cstdint>
#include <span>
#include <string_view>

namespace wi::platform::i18n {

// The order of the ids in a prepared file: shorter first, then byte order.
// Most comparisons of a look-up are settled by the sizes alone.
inline bool PreparedIdBefore(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// Where one message's id and text are in the file's block of text.
struct PreparedMessage {
  std::uint32_t id_at;
  std::uint32_t id_size;
  std::uint32_t text_at;
  std::uint32_t text_size;
};

// The messages of one file. Each id's text is the one the id keeps once the
// whole file has been added to a catalogue: its last non-empty text in the
// file, or empty when it has none.
struct PreparedMessages {
  std::string_view text;
  std::span<const PreparedMessage> messages;

  std::string_view Id(const PreparedMessage& message) const { return text.substr(message.id_at, message.id_size); }
  std::string_view Text(const PreparedMessage& message) const {
    return text.substr(message.text_at, message.text_size);
  }
  // The entry of id, or nullptr.
  const PreparedMessage* Find(std::string_view id) const;
};

// A prepared file under the store path of the embedded file it was made from.
struct PreparedMessageFile {
  std::string_view path;  // with "/" separators
  PreparedMessages messages;
};

// The prepared form of the embedded file at path ("\" read as "/", as Asset
// reads it), or nullptr when that file has none.
const PreparedMessages* FindPreparedMessages(std::span<const PreparedMessageFile> files, std::string_view path);

}  // namespace wi::platform::i18n

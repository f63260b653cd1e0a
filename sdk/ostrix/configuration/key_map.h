#pragma once
// The key map of a configuration file: the whole file as a JSON object with
// every key, known and unknown. It is written with the keys of every object
// in byte order, in the layout of the configuration files.

#include <string>
#include <string_view>

#include "platform/errors/error.h"
#include "platform/json/reader.h"
#include "platform/json/value.h"
#include "sdk/ostrix/configuration/persistor.h"

namespace wi::sdk::ostrix::configuration {

enum class KeyMapNumbers {
  AsDouble,  // numbers read from a file: held as doubles, written in shortest form
  Exact,     // numbers we wrote ourselves: kept digit for digit
};

// The file's bytes as a key map: objects keep one member per key (the last
// one), numbers as chosen. A file holding null gives an empty map; any other
// non-object is an error.
Result<platform::json::Value> DecodeKeyMap(std::string_view bytes, KeyMapNumbers numbers);

// DecodeKeyMap of a document already parsed (a reader that also decodes a
// record from it parses the bytes once).
Result<platform::json::Value> KeyMapFromDocument(platform::json::Value document, KeyMapNumbers numbers);

// A parsed value in key-map form (see DecodeKeyMap).
Result<platform::json::Value> ToKeyMapValue(platform::json::Value value, KeyMapNumbers numbers);

// The map in the file layout, keys sorted at every level. A number that is
// not finite fails the write.
Result<std::string> EncodeKeyMap(const platform::json::Value& map);

// Sorts the members of every object inside value by the bytes of their keys.
void SortKeysDeep(platform::json::Value& value);

// Sets key to value, replacing an existing member of exactly that key.
void SetKey(platform::json::Value& map, std::string_view key, platform::json::Value value);

// A record's key map as a record of its own, so that it can be saved and
// loaded through a Persistor. Loading reads numbers as doubles.
//
// A map read from a file keeps the file's text and is built on its first use:
// a command that only reads the file (SendMetadata) never builds the members
// the record does not know. The text has been read whole by then, so the
// build cannot fail; what would fail it (a non-object, a number beyond the
// double range) fails the read at once instead.
class KeyMap final : public DataInterface {
 public:
  Result<std::string> Marshal() override { return EncodeKeyMap(Map()); }
  error Unmarshal(const std::string& bytes) override;

  // The map, built now when it is still the file's text.
  platform::json::Value& Map();
  void Set(platform::json::Value map);

  // Takes the key map of a file from its bytes and the parse of them that a
  // record's decode made (ParseForRecord); fails as DecodeKeyMap(bytes,
  // KeyMapNumbers::AsDouble) fails, and then leaves the map as it was.
  error ReadFile(std::string_view bytes, platform::json::SelectedMembers read);

 private:
  platform::json::Value map_ = platform::json::Value::Object();
  std::string text_;  // the file's text while the map is not built
  bool built_ = true;
};

}  // namespace wi::sdk::ostrix::configuration

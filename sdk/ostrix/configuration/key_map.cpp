/*
 * Turns JSON text into a tree with one member per key and writes such a tree back with sorted
 * keys. Decoding runs from the parse through KeyMapFromDocument, which settles null and
 * non-objects, to Normalize, which works down the tree in place. KeyMap puts that work off:
 * ReadFile checks the bytes and keeps them as text, and Map decodes them on first use. Its built_
 * flag tells whether map_ or text_ holds the content, so the three must change together.
 */
#include "sdk/ostrix/configuration/key_map.h"

#include <cmath>
#include <map>

#include "platform/json/reader.h"
#include "platform/json/writer.h"
#include "sdk/ostrix/configuration/record_codec.h"

namespace wi::sdk::ostrix::configuration {
namespace {

using platform::json::Value;

// Works in place and recursively. An error can leave value partly rewritten, so the caller must
// discard it then.
error Normalize(Value& value, KeyMapNumbers numbers) {
  switch (value.kind()) {
    case Value::Kind::Number: {
      if (numbers == KeyMapNumbers::Exact) return nullptr;
      auto d = platform::json::ToDouble(value.Text());
      if (!d) return d.error();
      // The number's text is replaced by the double's own form, so 1.50 becomes 1.5.
      value = Value::NumberText(platform::json::FormatNumber(*d));
      return nullptr;
    }
    case Value::Kind::Array:
      for (Value& item : value.Items()) {
        if (error err = Normalize(item, numbers)) return err;
      }
      return nullptr;
    case Value::Kind::Object: {
      // One member per key, the last one read winning, as a map holds them.
      std::map<std::string, Value> unique;
      // Members come in file order, so a later duplicate overwrites an earlier one. Replaced
      // values are gone before the loop below, so an oversized number inside one of them causes no
      // error.
      for (auto& [key, member] : value.Members()) unique.insert_or_assign(key, std::move(member));
      std::vector<Value::Member> members;
      members.reserve(unique.size());
      // Iteration follows the byte order of the keys, so the rebuilt members come out sorted.
      for (auto& [key, member] : unique) {
        if (error err = Normalize(member, numbers)) return err;
        members.emplace_back(key, std::move(member));
      }
      value.Members() = std::move(members);
      return nullptr;
    }
    default: return nullptr;
  }
}

}  // namespace

void SortKeysDeep(Value& value) {
  if (value.kind() == Value::Kind::Array) {
    for (Value& item : value.Items()) SortKeysDeep(item);
  } else if (value.kind() == Value::Kind::Object) {
    platform::json::SortMembersByKey(value.Members());
    for (auto& member : value.Members()) SortKeysDeep(member.second);
  }
}

Result<Value> ToKeyMapValue(Value value, KeyMapNumbers numbers) {
  if (error err = Normalize(value, numbers)) return platform::errors::Fail(err);
  return value;
}

Result<Value> DecodeKeyMap(std::string_view bytes, KeyMapNumbers numbers) {
  auto parsed = platform::json::Parse(bytes);
  if (!parsed) return platform::errors::Fail(parsed.error());
  return KeyMapFromDocument(std::move(*parsed), numbers);
}

Result<Value> KeyMapFromDocument(Value document, KeyMapNumbers numbers) {
  // Tested before the kind check, which would otherwise refuse null as a non-object.
  if (document.IsNull()) return Value::Object();
  if (document.kind() != Value::Kind::Object) {
    return platform::errors::Fail("json: cannot unmarshal a non-object into a key map");
  }
  return ToKeyMapValue(std::move(document), numbers);
}

Result<std::string> EncodeKeyMap(const Value& map) {
  // Sorting a copy leaves the caller's order alone. It is needed because SetKey appends new keys
  // at the end.
  Value sorted = map;
  SortKeysDeep(sorted);
  platform::json::Writer writer(FileWriterOptions());
  writer.Write(sorted);
  return std::move(writer).Finish();
}

error KeyMap::Unmarshal(const std::string& bytes) {
  // Selecting no key means an object's members are checked but not built; ReadFile needs only the
  // kind and the number flag.
  auto read = platform::json::ParseMembers(bytes, [](std::string_view) { return false; });
  if (!read) return read.error();
  return ReadFile(bytes, std::move(*read));
}

error KeyMap::ReadFile(std::string_view bytes, platform::json::SelectedMembers read) {
  if (read.value.kind() != Value::Kind::Object || read.holds_number_beyond_double_range) {
    // The map's build fails (or, for null, gives the empty map): do it now. A
    // non-object was parsed whole.
    auto decoded = read.value.kind() != Value::Kind::Object
                       ? KeyMapFromDocument(std::move(read.value), KeyMapNumbers::AsDouble)
                       : DecodeKeyMap(bytes, KeyMapNumbers::AsDouble);
    // The decode decides, not the flag: a number beyond the range may sit in a replaced duplicate.
    // Returning before Set keeps the previous map.
    if (!decoded) return decoded.error();
    Set(std::move(*decoded));
    return nullptr;
  }
  // From here on the bytes are known to be an object that decodes, which Map relies on. The empty
  // map_ is a placeholder until then.
  map_ = Value::Object();
  text_.assign(bytes);
  built_ = false;
  return nullptr;
}

Value& KeyMap::Map() {
  if (!built_) {
    // Cannot fail (see ReadFile); an empty map would be the safe side.
    auto decoded = DecodeKeyMap(text_, KeyMapNumbers::AsDouble);
    map_ = decoded ? std::move(*decoded) : Value::Object();
    // Swapping with a temporary releases the text's buffer, which clear() may keep.
    std::string().swap(text_);
    built_ = true;
  }
  return map_;
}

void KeyMap::Set(Value map) {
  map_ = std::move(map);
  std::string().swap(text_);
  built_ = true;
}

// A map that is not an object is replaced by an empty one, losing its value. The search stops at
// the first match, which suffices while keys are unique.
void SetKey(Value& map, std::string_view key, Value value) {
  if (map.kind() != Value::Kind::Object) map = Value::Object();
  for (auto& member : map.Members()) {
    if (member.first == key) {
      member.second = std::move(value);
      return;
    }
  }
  map.Members().emplace_back(std::string(key), std::move(value));
}

}  // namespace wi::sdk::ostrix::configuration

/*
 * Holds the parts of the record codec that need no record type: the wording of type mismatches,
 * the layout of written files and the search for members that no field claims.
 */
#include "sdk/ostrix/configuration/record_codec.h"

#include "platform/json/reader.h"
#include "sdk/ostrix/configuration/key_map.h"

namespace wi::sdk::ostrix::configuration {
namespace {

std::string KindName(const json::Value& v) {
  switch (v.kind()) {
    case json::Value::Kind::Null: return "null";
    case json::Value::Kind::Bool: return "bool";
    // The literal is quoted because the kind alone would not explain the error: 1.5 is a number,
    // yet not an int.
    case json::Value::Kind::Number: return "number " + std::string(v.Text());
    case json::Value::Kind::String: return "string";
    case json::Value::Kind::Array: return "array";
    case json::Value::Kind::Object: return "object";
  }
  return "value";
}

}  // namespace

bool KeysEqualFold(std::string_view a, std::string_view b) { return json::KeysEqualFold(a, b); }

void DecodeState::Mismatch(const json::Value& found, std::string_view where, std::string_view type) {
  // Later mismatches are dropped, so decoding can carry on through the other fields and still
  // report the earliest one.
  if (first_) return;
  first_ = platform::errors::New("json: cannot unmarshal " + KindName(found) + " into field " + std::string(where) +
                                 " of type " + std::string(type));
}

json::WriterOptions FileWriterOptions() {
  json::WriterOptions options;
  options.indent = "  ";
  options.escape_html = true;
  return options;
}

std::vector<json::Value::Member> UnknownMembers(const json::Value& map, std::span<const std::string_view> keys) {
  std::vector<json::Value::Member> unknown;
  if (map.kind() != json::Value::Kind::Object) return unknown;
  for (const json::Value::Member& member : map.Members()) {
    bool known = false;
    for (std::string_view key : keys) {
      // Matches as loosely as reading does. With a field "Name", a member "name" counts as known;
      // otherwise a save could write both.
      if (member.first == key || json::KeysEqualFold(member.first, key)) {
        known = true;
        break;
      }
    }
    // Copied, so the sorting below does not touch the caller's map.
    if (!known) unknown.push_back(member);
  }
  json::SortMembersByKey(unknown);
  for (json::Value::Member& member : unknown) SortKeysDeep(member.second);
  return unknown;
}

}  // namespace wi::sdk::ostrix::configuration

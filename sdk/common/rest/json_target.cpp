/*
 * Copies the text members of a parsed JSON object into strings the caller owns. DecodeJSON walks
 * the members and asks FieldForKey for the string each one fills. The target holds only views and
 * pointers, so the key texts and strings must outlive it.
 */
#include "sdk/common/rest/json_target.h"

#include "platform/json/reader.h"

namespace wi::sdk::common::rest {
namespace {

std::string KindName(const platform::json::Value& value) {
  using Kind = platform::json::Value::Kind;
  switch (value.kind()) {
    case Kind::Null: return "null";
    case Kind::Bool: return "bool";
    case Kind::Number: return "number";
    case Kind::String: return "string";
    case Kind::Array: return "array";
    case Kind::Object: return "object";
  }
  return "value";
}

}  // namespace

const std::pair<std::string_view, std::string*>* JSONTextFields::FieldForKey(std::string_view key) const {
  // The exact pass runs over all fields first, so with fields "id" and "ID" the key "ID" finds the
  // second, not the first by folding.
  for (const auto& field : fields_) {
    if (field.first == key) return &field;
  }
  for (const auto& field : fields_) {
    if (platform::json::KeysEqualFold(field.first, key)) return &field;
  }
  return nullptr;
}

error JSONTextFields::DecodeJSON(const platform::json::Value& value) {
  using Kind = platform::json::Value::Kind;
  // A bare null counts as success and changes nothing.
  if (value.kind() == Kind::Null) return nullptr;
  if (value.kind() != Kind::Object) {
    return platform::errors::New("json: cannot unmarshal " + KindName(value) + " into value of type " + type_name_);
  }
  // The members are read in their order, so a key met twice reads twice and a
  // later null leaves the field as the earlier value left it.
  error first;
  for (const auto& [member_key, member] : value.Members()) {
    if (member.IsNull()) continue;
    const auto* field = FieldForKey(member_key);
    if (field == nullptr) continue;
    const auto& [key, target] = *field;
    if (member.kind() != Kind::String) {
      // Only the first mismatch is reported, but reading goes on: {"a":5,"b":"x"} still fills b.
      if (!first) {
        first = platform::errors::New("json: cannot unmarshal " + KindName(member) + " into field " + type_name_ + "." +
                                      std::string(key) + " of type string");
      }
      continue;
    }
    *target = member.Text();
  }
  return first;
}

}  // namespace wi::sdk::common::rest

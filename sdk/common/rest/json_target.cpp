#include "sdk/common/rest/json_target.h"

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

error JSONTextFields::DecodeJSON(const platform::json::Value& value) {
  using Kind = platform::json::Value::Kind;
  if (value.kind() == Kind::Null) return nullptr;
  if (value.kind() != Kind::Object) {
    return platform::errors::New("json: cannot unmarshal " + KindName(value) + " into value of type " + type_name_);
  }
  error first;
  for (const auto& [key, target] : fields_) {
    const platform::json::Value* member = value.Find(key);
    if (member == nullptr || member->IsNull()) continue;
    if (member->kind() != Kind::String) {
      if (!first) {
        first = platform::errors::New("json: cannot unmarshal " + KindName(*member) + " into field " + type_name_ +
                            "." + std::string(key) + " of type string");
      }
      continue;
    }
    *target = member->Text();
  }
  return first;
}

}  // namespace wi::sdk::common::rest

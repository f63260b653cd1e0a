#pragma once
// What the model tests compare: a model's written JSON and its validation
// result, as text. Shared, as the test files of a folder compile as one unit.

#include <string>

#include "models/model.h"
#include "platform/json/writer.h"

namespace wi::models::test_texts {

// The JSON that MarshalBinary writes for the model.
inline std::string Text(const auto& model) { return MarshalBinary(model).value(); }

// The JSON that WriteJSON writes for the model, without indentation.
inline std::string Compact(const auto& model) {
  platform::json::Writer w;
  WriteJSON(model, w);
  return std::move(w).Finish().value();
}

// The validation failure's text, or "valid".
inline std::string ValidationText(const auto& model) {
  const error err = Validate(model);
  return err ? err->Error() : "valid";
}

}  // namespace wi::models::test_texts

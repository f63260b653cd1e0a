#pragma once
// What the model tests compare: a model's written JSON and its validation
// result, as text.

#include <string>

#include "models/model.h"

namespace wi::models::test_texts {

// The JSON that MarshalBinary writes for the model.
inline std::string Text(const auto& model) { return MarshalBinary(model).value(); }

// The validation failure's text, or "valid".
inline std::string ValidationText(const auto& model) {
  const error err = Validate(model);
  return err ? err->Error() : "valid";
}

}  // namespace wi::models::test_texts

#include "models/allowed_values.h"

#include "models/all_models.h"
#include "models/field_codec.h"

namespace wi::models {

error InitAllowedValues() {
  error first;
  AllModels::ForEach([&first]<ModelType M>() {
    if (first) return;
    for (const auto& field : ModelTableOf(static_cast<const M*>(nullptr)).fields) {
      if (field.allowed == nullptr) continue;
      if ((first = field.allowed->Build())) return;
    }
  });
  return first;
}

}  // namespace wi::models

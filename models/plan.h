#pragma once
// Plan: one plan of a service. Its bindable is left out when false, its free written
// whenever present.

#include <optional>
#include <string>

#include "models/free_value.h"
#include "models/model_table.h"
#include "models/schemas_object.h"

namespace wi::models {

struct Plan {
  bool Bindable{};
  std::optional<std::string> Description{};
  std::optional<bool> Free{};
  std::optional<std::string> ID{};
  models::Metadata Metadata{};
  std::optional<std::string> Name{};
  std::optional<models::SchemasObject> Schemas{};
};

const ModelTable<Plan>& ModelTableOf(const Plan*);

}  // namespace wi::models

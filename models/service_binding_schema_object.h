#pragma once
// ServiceBindingSchemaObject: the parameter schemas for bindings.

#include <optional>

#include "models/model_table.h"
#include "models/schema_parameters.h"

namespace wi::models {

struct ServiceBindingSchemaObject {
  std::optional<models::SchemaParameters> Create{};
};

const ModelTable<ServiceBindingSchemaObject>& ModelTableOf(const ServiceBindingSchemaObject*);

}  // namespace wi::models

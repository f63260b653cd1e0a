#pragma once
// ServiceInstanceSchemaObject: the parameter schemas for service instances.

#include <optional>

#include "models/model_table.h"
#include "models/schema_parameters.h"

namespace wi::models {

struct ServiceInstanceSchemaObject {
  std::optional<models::SchemaParameters> Create{};
  std::optional<models::SchemaParameters> Update{};
};

const ModelTable<ServiceInstanceSchemaObject>& ModelTableOf(const ServiceInstanceSchemaObject*);

}  // namespace wi::models

#pragma once
// SchemasObject: the parameter schemas of a plan.

#include <optional>

#include "models/model_table.h"
#include "models/service_binding_schema_object.h"
#include "models/service_instance_schema_object.h"

namespace wi::models {

struct SchemasObject {
  std::optional<models::ServiceBindingSchemaObject> ServiceBinding{};
  std::optional<models::ServiceInstanceSchemaObject> ServiceInstance{};
};

const ModelTable<SchemasObject>& ModelTableOf(const SchemasObject*);

}  // namespace wi::models

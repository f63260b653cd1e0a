/*
 * Maps create and update to nested parameter schemas, neither required. An unset schema is left
 * out, while one that is set keeps its key even when empty.
 */
#include "models/service_instance_schema_object.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceInstanceSchemaObject>& ModelTableOf(const ServiceInstanceSchemaObject*) {
  static const ModelTable<ServiceInstanceSchemaObject> table{
      "ServiceInstanceSchemaObject",
      {
          Field<&ServiceInstanceSchemaObject::Create, Rule::OStar>("Create", "create"),
          Field<&ServiceInstanceSchemaObject::Update, Rule::OStar>("Update", "update"),
      }};
  return table;
}

}  // namespace wi::models

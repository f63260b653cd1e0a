/*
 * Maps the schema for creating a binding to the single key "create", which is left out when no
 * schema is present.
 */
#include "models/service_binding_schema_object.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceBindingSchemaObject>& ModelTableOf(const ServiceBindingSchemaObject*) {
  static const ModelTable<ServiceBindingSchemaObject> table{
      "ServiceBindingSchemaObject",
      {
          Field<&ServiceBindingSchemaObject::Create, Rule::OStar>("Create", "create"),
      }};
  return table;
}

}  // namespace wi::models

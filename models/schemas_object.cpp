/*
 * Maps a plan's two schema groups to snake_case keys, each left out when absent, so a plan may
 * carry either one alone.
 */
#include "models/schemas_object.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<SchemasObject>& ModelTableOf(const SchemasObject*) {
  static const ModelTable<SchemasObject> table{
      "SchemasObject",
      {
          Field<&SchemasObject::ServiceBinding, Rule::OStar>("ServiceBinding", "service_binding"),
          Field<&SchemasObject::ServiceInstance, Rule::OStar>("ServiceInstance", "service_instance"),
      }};
  return table;
}

}  // namespace wi::models

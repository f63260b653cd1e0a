/*
 * Maps the three fields of ServiceInstance to their JSON keys. All are required, so a reply that
 * lacks one still reads but fails validation with that key named.
 */
#include "models/service_instance.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceInstance>& ModelTableOf(const ServiceInstance*) {
  static const ModelTable<ServiceInstance> table{
      "ServiceInstance",
      {
          Field<&ServiceInstance::Active, Rule::R>("Active", "active"),
          Field<&ServiceInstance::Enable, Rule::R>("Enable", "enable"),
          Field<&ServiceInstance::LastActive, Rule::R>("LastActive", "last_active"),
      }};
  return table;
}

}  // namespace wi::models

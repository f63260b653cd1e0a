/*
 * Maps the single dashboard_url key. It is not required, and an empty DashboardURL is left out,
 * giving {}.
 */
#include "models/service_instance_provision.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceInstanceProvision>& ModelTableOf(const ServiceInstanceProvision*) {
  static const ModelTable<ServiceInstanceProvision> table{
      "ServiceInstanceProvision",
      {
          Field<&ServiceInstanceProvision::DashboardURL, Rule::O>("DashboardURL", "dashboard_url"),
      }};
  return table;
}

}  // namespace wi::models

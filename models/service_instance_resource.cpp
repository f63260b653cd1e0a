/*
 * Maps the four keys without requiring one, so a reply of {} passes validation. Empty texts and
 * null Parameters are left out on writing, but Parameters that hold an empty object are kept.
 */
#include "models/service_instance_resource.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceInstanceResource>& ModelTableOf(const ServiceInstanceResource*) {
  static const ModelTable<ServiceInstanceResource> table{
      "ServiceInstanceResource",
      {
          Field<&ServiceInstanceResource::DashboardURL, Rule::O>("DashboardURL", "dashboard_url"),
          Field<&ServiceInstanceResource::Parameters, Rule::OStar>("Parameters", "parameters"),
          Field<&ServiceInstanceResource::PlanID, Rule::O>("PlanID", "plan_id"),
          Field<&ServiceInstanceResource::ServiceID, Rule::O>("ServiceID", "service_id"),
      }};
  return table;
}

}  // namespace wi::models

/*
 * Maps the four id texts to their JSON keys. None is required and empty ones are left out, so a
 * default value is written as {}, which is what an update request with unfilled PreviousValues
 * contains.
 */
#include "models/service_instance_previous_values.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceInstancePreviousValues>& ModelTableOf(const ServiceInstancePreviousValues*) {
  static const ModelTable<ServiceInstancePreviousValues> table{
      "ServiceInstancePreviousValues",
      {
          Field<&ServiceInstancePreviousValues::OrganizationID, Rule::O>("OrganizationID", "organization_id"),
          Field<&ServiceInstancePreviousValues::PlanID, Rule::O>("PlanID", "plan_id"),
          Field<&ServiceInstancePreviousValues::ServiceID, Rule::O>("ServiceID", "service_id"),
          Field<&ServiceInstancePreviousValues::SpaceID, Rule::O>("SpaceID", "space_id"),
      }};
  return table;
}

}  // namespace wi::models

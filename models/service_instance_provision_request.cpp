/*
 * Maps the provision body to its JSON keys. Unset plan_id and service_id are written as null and
 * fail validation, while empty GUIDs and null context or parameters are left out.
 */
#include "models/service_instance_provision_request.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceInstanceProvisionRequest>& ModelTableOf(const ServiceInstanceProvisionRequest*) {
  // Entries stand in alphabetical key order, the order that the tests expect in written JSON and
  // in failure lists.
  static const ModelTable<ServiceInstanceProvisionRequest> table{
      "ServiceInstanceProvisionRequest",
      {
          Field<&ServiceInstanceProvisionRequest::Context, Rule::OStar>("Context", "context"),
          Field<&ServiceInstanceProvisionRequest::OrganizationGUID, Rule::O>("OrganizationGUID", "organization_guid"),
          Field<&ServiceInstanceProvisionRequest::Parameters, Rule::OStar>("Parameters", "parameters"),
          Field<&ServiceInstanceProvisionRequest::PlanID, Rule::R>("PlanID", "plan_id"),
          Field<&ServiceInstanceProvisionRequest::ServiceID, Rule::R>("ServiceID", "service_id"),
          Field<&ServiceInstanceProvisionRequest::SpaceGUID, Rule::O>("SpaceGUID", "space_guid"),
      }};
  return table;
}

}  // namespace wi::models

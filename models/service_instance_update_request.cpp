/*
 * Maps the update body, where only service_id is required. Unlike in the provision body, an empty
 * PlanID is left out instead of written. PreviousValues keeps its key whenever it is set, even if
 * its own texts are empty.
 */
#include "models/service_instance_update_request.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceInstanceUpdateRequest>& ModelTableOf(const ServiceInstanceUpdateRequest*) {
  static const ModelTable<ServiceInstanceUpdateRequest> table{
      "ServiceInstanceUpdateRequest",
      {
          Field<&ServiceInstanceUpdateRequest::Context, Rule::OStar>("Context", "context"),
          Field<&ServiceInstanceUpdateRequest::Parameters, Rule::OStar>("Parameters", "parameters"),
          Field<&ServiceInstanceUpdateRequest::PlanID, Rule::O>("PlanID", "plan_id"),
          Field<&ServiceInstanceUpdateRequest::PreviousValues, Rule::OStar>("PreviousValues", "previous_values"),
          Field<&ServiceInstanceUpdateRequest::ServiceID, Rule::R>("ServiceID", "service_id"),
      }};
  return table;
}

}  // namespace wi::models

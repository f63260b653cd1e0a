/*
 * Maps the request's keys, of which only enabled is required. Since Enabled is an optional bool,
 * false counts as present and passes, while an unset value is written as null and fails.
 */
#include "models/service_instance_request.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceInstanceRequest>& ModelTableOf(const ServiceInstanceRequest*) {
  static const ModelTable<ServiceInstanceRequest> table{
      "ServiceInstanceRequest",
      {
          Field<&ServiceInstanceRequest::Enabled, Rule::R>("Enabled", "enabled"),
          Field<&ServiceInstanceRequest::InitiatorID, Rule::O>("InitiatorID", "initiator_id"),
          Field<&ServiceInstanceRequest::ReasonCode, Rule::O>("ReasonCode", "reason_code"),
      }};
  return table;
}

}  // namespace wi::models

/*
 * Maps the body of a bind request to snake_case keys, requiring just the plan and the service.
 */
#include "models/service_binding_request.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceBindingRequest>& ModelTableOf(const ServiceBindingRequest*) {
  // An empty AppGUID is dropped, as are an absent resource, context or parameters. PlanID and
  // ServiceID are written as null when unset, and validation reports them.
  static const ModelTable<ServiceBindingRequest> table{
      "ServiceBindingRequest",
      {
          Field<&ServiceBindingRequest::AppGUID, Rule::O>("AppGUID", "app_guid"),
          Field<&ServiceBindingRequest::BindResource, Rule::OStar>("BindResource", "bind_resource"),
          Field<&ServiceBindingRequest::Context, Rule::OStar>("Context", "context"),
          Field<&ServiceBindingRequest::Parameters, Rule::OStar>("Parameters", "parameters"),
          Field<&ServiceBindingRequest::PlanID, Rule::R>("PlanID", "plan_id"),
          Field<&ServiceBindingRequest::ServiceID, Rule::R>("ServiceID", "service_id"),
      }};
  return table;
}

}  // namespace wi::models

/*
 * Maps both texts to their JSON keys. Neither is required and an empty text is left out, so a
 * default operation is written as {}.
 */
#include "models/service_instance_async_operation.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceInstanceAsyncOperation>& ModelTableOf(const ServiceInstanceAsyncOperation*) {
  static const ModelTable<ServiceInstanceAsyncOperation> table{
      "ServiceInstanceAsyncOperation",
      {
          Field<&ServiceInstanceAsyncOperation::DashboardURL, Rule::O>("DashboardURL", "dashboard_url"),
          Field<&ServiceInstanceAsyncOperation::Operation, Rule::O>("Operation", "operation"),
      }};
  return table;
}

}  // namespace wi::models

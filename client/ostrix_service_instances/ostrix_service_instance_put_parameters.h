#pragma once
// The parameters of ostrix.serviceInstance.put (sets whether a service instance is enabled on the platform).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/service_instance_request.h"

namespace wi::client::ostrix_service_instances {

#define WI_OSTRIX_SERVICE_INSTANCE_PUT_PARAMS(X)                       \
  X(Body, std::optional<models::ServiceInstanceRequest>, Body, "body") \
  X(Path, std::string, InstanceID, "instance_id")
WI_OPERATION_PARAMS(OstrixServiceInstancePutParams, WI_OSTRIX_SERVICE_INSTANCE_PUT_PARAMS)
#undef WI_OSTRIX_SERVICE_INSTANCE_PUT_PARAMS

}  // namespace wi::client::ostrix_service_instances

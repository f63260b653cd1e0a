#pragma once
// The parameters of ostrix.serviceInstance.get (reads the platform's state of a service instance).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::ostrix_service_instances {

#define WI_OSTRIX_SERVICE_INSTANCE_GET_PARAMS(X) X(Path, std::string, InstanceID, "instance_id")
WI_OPERATION_PARAMS(OstrixServiceInstanceGetParams, WI_OSTRIX_SERVICE_INSTANCE_GET_PARAMS)
#undef WI_OSTRIX_SERVICE_INSTANCE_GET_PARAMS

}  // namespace wi::client::ostrix_service_instances

#pragma once
// The parameters of serviceInstance.lastOperation.get (reads the state of the last operation on a service instance).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::service_instances {

#define WI_SERVICE_INSTANCE_LAST_OPERATION_GET_PARAMS(X)            \
  X(Header, std::string, XBrokerAPIVersion, "X-Broker-API-Version") \
  X(Path, std::string, InstanceID, "instance_id")                   \
  X(Query, std::optional<std::string>, Operation, "operation")      \
  X(Query, std::optional<std::string>, PlanID, "plan_id")           \
  X(Query, std::optional<std::string>, ServiceID, "service_id")
WI_OPERATION_PARAMS(ServiceInstanceLastOperationGetParams, WI_SERVICE_INSTANCE_LAST_OPERATION_GET_PARAMS)
#undef WI_SERVICE_INSTANCE_LAST_OPERATION_GET_PARAMS

}  // namespace wi::client::service_instances

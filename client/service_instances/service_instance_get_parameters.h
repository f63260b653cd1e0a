/*
 * A single list of header and path parameters is expanded by WI_OPERATION_PARAMS into the type
 * that ServiceInstanceGet takes.
 */
#pragma once
// The parameters of serviceInstance.get (reads a service instance).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::service_instances {

// The identity is optional: unset, it sends no header, but set to an empty string it is still
// written.
#define WI_SERVICE_INSTANCE_GET_PARAMS(X)                                                                   \
  X(Header, std::optional<std::string>, XBrokerAPIOriginatingIdentity, "X-Broker-API-Originating-Identity") \
  X(Header, std::string, XBrokerAPIVersion, "X-Broker-API-Version")                                         \
  X(Path, std::string, InstanceID, "instance_id")
WI_OPERATION_PARAMS(ServiceInstanceGetParams, WI_SERVICE_INSTANCE_GET_PARAMS)
#undef WI_SERVICE_INSTANCE_GET_PARAMS

}  // namespace wi::client::service_instances

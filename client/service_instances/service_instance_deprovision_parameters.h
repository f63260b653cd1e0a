/*
 * A single list gives each parameter's place in the request, C++ type, member name and wire name,
 * and WI_OPERATION_PARAMS expands it into the type that ServiceInstanceDeprovision takes. The list
 * macro is undefined straight after use, so it does not leak into files that include this one.
 */
#pragma once
// The parameters of serviceInstance.deprovision (deprovisions a service instance: 200 when done, 202 when it goes on
// after the reply).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::service_instances {

// An empty plan_id or service_id is left out of the query, while the version header is written
// even when empty.
#define WI_SERVICE_INSTANCE_DEPROVISION_PARAMS(X)                                                           \
  X(Header, std::optional<std::string>, XBrokerAPIOriginatingIdentity, "X-Broker-API-Originating-Identity") \
  X(Header, std::string, XBrokerAPIVersion, "X-Broker-API-Version")                                         \
  X(Query, std::optional<bool>, AcceptsIncomplete, "accepts_incomplete")                                    \
  X(Path, std::string, InstanceID, "instance_id")                                                           \
  X(Query, std::string, PlanID, "plan_id")                                                                  \
  X(Query, std::string, ServiceID, "service_id")
WI_OPERATION_PARAMS(ServiceInstanceDeprovisionParams, WI_SERVICE_INSTANCE_DEPROVISION_PARAMS)
#undef WI_SERVICE_INSTANCE_DEPROVISION_PARAMS

}  // namespace wi::client::service_instances

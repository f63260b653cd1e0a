/*
 * A single list of header, query, body and path parameters is expanded by WI_OPERATION_PARAMS into
 * the type that ServiceInstanceUpdate takes.
 */
#pragma once
// The parameters of serviceInstance.update (changes a service instance: 200 when done, 202 when it goes on after the
// reply).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/service_instance_update_request.h"

namespace wi::client::service_instances {

// AcceptsIncomplete has three states: unset leaves the query parameter out, while true and false
// are both written, so false goes out as accepts_incomplete=false.
#define WI_SERVICE_INSTANCE_UPDATE_PARAMS(X)                                                                \
  X(Header, std::optional<std::string>, XBrokerAPIOriginatingIdentity, "X-Broker-API-Originating-Identity") \
  X(Header, std::string, XBrokerAPIVersion, "X-Broker-API-Version")                                         \
  X(Query, std::optional<bool>, AcceptsIncomplete, "accepts_incomplete")                                    \
  X(Body, std::optional<models::ServiceInstanceUpdateRequest>, Body, "body")                                \
  X(Path, std::string, InstanceID, "instance_id")
WI_OPERATION_PARAMS(ServiceInstanceUpdateParams, WI_SERVICE_INSTANCE_UPDATE_PARAMS)
#undef WI_SERVICE_INSTANCE_UPDATE_PARAMS

}  // namespace wi::client::service_instances

/*
 * Lists the parameters of the unbind call, from which the macro makes the record. It has no body
 * row, so the plan and the service travel in the query.
 */
#pragma once
// The parameters of serviceBinding.unbinding (removes a binding: 200 when done, 202 when it goes on after the reply).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::service_bindings {

// The plan and service ids are plain strings here, not optionals as in the last-operation read.
// Left empty, they still drop out of the query.
#define WI_SERVICE_BINDING_UNBINDING_PARAMS(X)                                                              \
  X(Header, std::optional<std::string>, XBrokerAPIOriginatingIdentity, "X-Broker-API-Originating-Identity") \
  X(Header, std::string, XBrokerAPIVersion, "X-Broker-API-Version")                                         \
  X(Query, std::optional<bool>, AcceptsIncomplete, "accepts_incomplete")                                    \
  X(Path, std::string, BindingID, "binding_id")                                                             \
  X(Path, std::string, InstanceID, "instance_id")                                                           \
  X(Query, std::string, PlanID, "plan_id")                                                                  \
  X(Query, std::string, ServiceID, "service_id")
WI_OPERATION_PARAMS(ServiceBindingUnbindingParams, WI_SERVICE_BINDING_UNBINDING_PARAMS)
#undef WI_SERVICE_BINDING_UNBINDING_PARAMS

}  // namespace wi::client::service_bindings

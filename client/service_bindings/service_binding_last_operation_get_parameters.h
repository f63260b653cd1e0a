/*
 * Lists the parameters of the last-operation read, from which the macro makes the record. Unlike
 * the other binding operations, it has no originating identity header.
 */
#pragma once
// The parameters of serviceBinding.lastOperation.get (reads the state of the last operation on a binding).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::service_bindings {

// The three query fields are optional, and one set to an empty string is left out of the query
// just like an unset one.
#define WI_SERVICE_BINDING_LAST_OPERATION_GET_PARAMS(X)             \
  X(Header, std::string, XBrokerAPIVersion, "X-Broker-API-Version") \
  X(Path, std::string, BindingID, "binding_id")                     \
  X(Path, std::string, InstanceID, "instance_id")                   \
  X(Query, std::optional<std::string>, Operation, "operation")      \
  X(Query, std::optional<std::string>, PlanID, "plan_id")           \
  X(Query, std::optional<std::string>, ServiceID, "service_id")
WI_OPERATION_PARAMS(ServiceBindingLastOperationGetParams, WI_SERVICE_BINDING_LAST_OPERATION_GET_PARAMS)
#undef WI_SERVICE_BINDING_LAST_OPERATION_GET_PARAMS

}  // namespace wi::client::service_bindings

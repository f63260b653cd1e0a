/*
 * Lists the bind call's parameters as rows of place, type, member and wire name, from which the
 * macro makes the parameter record. Fields declared optional are left out of the request while
 * unset.
 */
#pragma once
// The parameters of serviceBinding.binding (binds a service instance: 200 or 201 when done, 202 when it goes on after
// the reply).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/service_binding_request.h"

namespace wi::client::service_bindings {

// A plain field has no unset state: the version header is written with an empty value when nobody
// sets it, whereas the originating identity is then absent.
#define WI_SERVICE_BINDING_BINDING_PARAMS(X)                                                                \
  X(Header, std::optional<std::string>, XBrokerAPIOriginatingIdentity, "X-Broker-API-Originating-Identity") \
  X(Header, std::string, XBrokerAPIVersion, "X-Broker-API-Version")                                         \
  X(Query, std::optional<bool>, AcceptsIncomplete, "accepts_incomplete")                                    \
  X(Path, std::string, BindingID, "binding_id")                                                             \
  X(Body, std::optional<models::ServiceBindingRequest>, Body, "body")                                       \
  X(Path, std::string, InstanceID, "instance_id")
WI_OPERATION_PARAMS(ServiceBindingBindingParams, WI_SERVICE_BINDING_BINDING_PARAMS)
#undef WI_SERVICE_BINDING_BINDING_PARAMS

}  // namespace wi::client::service_bindings

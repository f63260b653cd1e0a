/*
 * Lists the parameters of the binding read, from which the macro makes a record with a setter per
 * field.
 */
#pragma once
// The parameters of serviceBinding.get (reads a binding).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::service_bindings {

// The identity is optional and the version is not, so a fresh record writes just the version
// header, with an empty value.
#define WI_SERVICE_BINDING_GET_PARAMS(X)                                                                    \
  X(Header, std::optional<std::string>, XBrokerAPIOriginatingIdentity, "X-Broker-API-Originating-Identity") \
  X(Header, std::string, XBrokerAPIVersion, "X-Broker-API-Version")                                         \
  X(Path, std::string, BindingID, "binding_id")                                                             \
  X(Path, std::string, InstanceID, "instance_id")
WI_OPERATION_PARAMS(ServiceBindingGetParams, WI_SERVICE_BINDING_GET_PARAMS)
#undef WI_SERVICE_BINDING_GET_PARAMS

}  // namespace wi::client::service_bindings

/*
 * Pairs the read of a binding with its records for 200 and 404. With one success status the client
 * method returns a single result, which holds either the 200 record or the error.
 */
#pragma once
// The replies of serviceBinding.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/service_binding_resource.h"

namespace wi::client::service_bindings {

inline constexpr operation::Description kServiceBindingGet{
    "serviceBinding.get", "GET", "/v2/service_instances/{instance_id}/service_bindings/{binding_id}"};

WI_REPLY(ServiceBindingGetOK, kServiceBindingGet, 200, models::ServiceBindingResource)
WI_REPLY(ServiceBindingGetNotFound, kServiceBindingGet, 404, models::Error)

using ServiceBindingGetReader = operation::Reader<ServiceBindingGetOK, ServiceBindingGetNotFound>;

}  // namespace wi::client::service_bindings

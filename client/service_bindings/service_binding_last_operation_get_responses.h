/*
 * Describes the last-operation read and its records: 200 carries the state of the operation, while
 * 400 and 410 carry an error and come back as one.
 */
#pragma once
// The replies of serviceBinding.lastOperation.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/last_operation_resource.h"

namespace wi::client::service_bindings {

// The pattern is the binding's own path with "/last_operation" added, and it appears with its
// placeholders unfilled in the texts of the records.
inline constexpr operation::Description kServiceBindingLastOperationGet{
    "serviceBinding.lastOperation.get", "GET",
    "/v2/service_instances/{instance_id}/service_bindings/{binding_id}/last_operation"};

WI_REPLY(ServiceBindingLastOperationGetOK, kServiceBindingLastOperationGet, 200, models::LastOperationResource)
WI_REPLY(ServiceBindingLastOperationGetBadRequest, kServiceBindingLastOperationGet, 400, models::Error)
WI_REPLY(ServiceBindingLastOperationGetGone, kServiceBindingLastOperationGet, 410, models::Error)

using ServiceBindingLastOperationGetReader =
    operation::Reader<ServiceBindingLastOperationGetOK, ServiceBindingLastOperationGetBadRequest,
                      ServiceBindingLastOperationGetGone>;

}  // namespace wi::client::service_bindings

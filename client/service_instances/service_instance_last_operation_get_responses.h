/*
 * Ties the documented statuses of the last-operation read to their records and gathers them in one
 * reader. 200 is the only success, so callers get one value or an error that holds the 400 or 410
 * record.
 */
#pragma once
// The replies of serviceInstance.lastOperation.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/last_operation_resource.h"

namespace wi::client::service_instances {

inline constexpr operation::Description kServiceInstanceLastOperationGet{
    "serviceInstance.lastOperation.get", "GET", "/v2/service_instances/{instance_id}/last_operation"};

// The 200 only says that the state was read; the payload's State can still be "in progress".
WI_REPLY(ServiceInstanceLastOperationGetOK, kServiceInstanceLastOperationGet, 200, models::LastOperationResource)
WI_REPLY(ServiceInstanceLastOperationGetBadRequest, kServiceInstanceLastOperationGet, 400, models::Error)
WI_REPLY(ServiceInstanceLastOperationGetGone, kServiceInstanceLastOperationGet, 410, models::Error)

using ServiceInstanceLastOperationGetReader =
    operation::Reader<ServiceInstanceLastOperationGetOK, ServiceInstanceLastOperationGetBadRequest,
                      ServiceInstanceLastOperationGetGone>;

}  // namespace wi::client::service_instances

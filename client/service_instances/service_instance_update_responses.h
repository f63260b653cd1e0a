/*
 * Ties each documented status of the PATCH call to a record with its payload model, then gathers
 * the records in one reader. Callers unpack the result in the reader's order, success records
 * first, and find the failure records in the error.
 */
#pragma once
// The replies of serviceInstance.update, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/free_value.h"
#include "models/service_instance_async_operation.h"

namespace wi::client::service_instances {

inline constexpr operation::Description kServiceInstanceUpdate{"serviceInstance.update", "PATCH",
                                                               "/v2/service_instances/{instance_id}"};

// The 200 payload is a free-form object; 201 is not listed, so it ends as an unknown error here.
WI_REPLY(ServiceInstanceUpdateOK, kServiceInstanceUpdate, 200, models::Object)
WI_REPLY(ServiceInstanceUpdateAccepted, kServiceInstanceUpdate, 202, models::ServiceInstanceAsyncOperation)
WI_REPLY(ServiceInstanceUpdateBadRequest, kServiceInstanceUpdate, 400, models::Error)
WI_REPLY(ServiceInstanceUpdateUnprocessableEntity, kServiceInstanceUpdate, 422, models::Error)

using ServiceInstanceUpdateReader =
    operation::Reader<ServiceInstanceUpdateOK, ServiceInstanceUpdateAccepted, ServiceInstanceUpdateBadRequest,
                      ServiceInstanceUpdateUnprocessableEntity>;

}  // namespace wi::client::service_instances

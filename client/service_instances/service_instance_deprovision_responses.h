/*
 * Ties each documented status of the DELETE call to a record with its payload model, then gathers
 * the records in one reader. The order in the reader matters: its success records become the
 * leading parts of the result, as in [ok, accepted, err], and the failure records arrive through
 * err.
 */
#pragma once
// The replies of serviceInstance.deprovision, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/async_operation.h"
#include "models/error.h"
#include "models/free_value.h"

namespace wi::client::service_instances {

inline constexpr operation::Description kServiceInstanceDeprovision{"serviceInstance.deprovision", "DELETE",
                                                                    "/v2/service_instances/{instance_id}"};

// A 200 with an empty body is accepted and leaves the payload null.
WI_REPLY(ServiceInstanceDeprovisionOK, kServiceInstanceDeprovision, 200, models::Object)
WI_REPLY(ServiceInstanceDeprovisionAccepted, kServiceInstanceDeprovision, 202, models::AsyncOperation)
WI_REPLY(ServiceInstanceDeprovisionBadRequest, kServiceInstanceDeprovision, 400, models::Error)
WI_REPLY(ServiceInstanceDeprovisionGone, kServiceInstanceDeprovision, 410, models::Error)
WI_REPLY(ServiceInstanceDeprovisionUnprocessableEntity, kServiceInstanceDeprovision, 422, models::Error)

using ServiceInstanceDeprovisionReader =
    operation::Reader<ServiceInstanceDeprovisionOK, ServiceInstanceDeprovisionAccepted,
                      ServiceInstanceDeprovisionBadRequest, ServiceInstanceDeprovisionGone,
                      ServiceInstanceDeprovisionUnprocessableEntity>;

}  // namespace wi::client::service_instances

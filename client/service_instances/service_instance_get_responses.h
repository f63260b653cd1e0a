/*
 * Ties the two documented statuses of the read to their records and gathers them in one reader.
 * With a single success record the result is one value or an error, not a tuple.
 */
#pragma once
// The replies of serviceInstance.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/service_instance_resource.h"

namespace wi::client::service_instances {

inline constexpr operation::Description kServiceInstanceGet{"serviceInstance.get", "GET",
                                                            "/v2/service_instances/{instance_id}"};

// A status not listed here, such as 410, becomes an unknown error.
WI_REPLY(ServiceInstanceGetOK, kServiceInstanceGet, 200, models::ServiceInstanceResource)
WI_REPLY(ServiceInstanceGetNotFound, kServiceInstanceGet, 404, models::Error)

using ServiceInstanceGetReader = operation::Reader<ServiceInstanceGetOK, ServiceInstanceGetNotFound>;

}  // namespace wi::client::service_instances

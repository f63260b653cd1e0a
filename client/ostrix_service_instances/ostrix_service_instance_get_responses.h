/*
 * Gives the GET operation one record for status 200, carrying the instance state, and one for 400,
 * carrying an error. The reader lists both, and a status outside that list, such as 404, comes
 * back as the unknown error.
 */
#pragma once
// The replies of ostrix.serviceInstance.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/service_instance.h"

namespace wi::client::ostrix_service_instances {

inline constexpr operation::Description kOstrixServiceInstanceGet{"ostrix.serviceInstance.get", "GET",
                                                                  "/ostrix_v1/service_instances/{instance_id}"};

WI_REPLY(OstrixServiceInstanceGetOK, kOstrixServiceInstanceGet, 200, models::ServiceInstance)
WI_REPLY(OstrixServiceInstanceGetBadRequest, kOstrixServiceInstanceGet, 400, models::Error)

using OstrixServiceInstanceGetReader =
    operation::Reader<OstrixServiceInstanceGetOK, OstrixServiceInstanceGetBadRequest>;

}  // namespace wi::client::ostrix_service_instances

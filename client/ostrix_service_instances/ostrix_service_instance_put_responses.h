/*
 * Gives the PUT operation one record for status 200 and one for 400. Both take the same
 * description, so their texts begin with the same method and path pattern, and the reader picks
 * the record by the reply's status.
 */
#pragma once
// The replies of ostrix.serviceInstance.put, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/service_instance.h"

namespace wi::client::ostrix_service_instances {

inline constexpr operation::Description kOstrixServiceInstancePut{"ostrix.serviceInstance.put", "PUT",
                                                                  "/ostrix_v1/service_instances/{instance_id}"};

WI_REPLY(OstrixServiceInstancePutOK, kOstrixServiceInstancePut, 200, models::ServiceInstance)
WI_REPLY(OstrixServiceInstancePutBadRequest, kOstrixServiceInstancePut, 400, models::Error)

using OstrixServiceInstancePutReader =
    operation::Reader<OstrixServiceInstancePutOK, OstrixServiceInstancePutBadRequest>;

}  // namespace wi::client::ostrix_service_instances

/*
 * Binds each documented status of the read call to a record type and a payload model, then gathers
 * the records in one Reader alias; a status outside that list, such as 410, ends as the unknown
 * error.
 */
#pragma once
// The replies of wcloud.cloudinstances.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/cloud_instance.h"
#include "models/error.h"

namespace wi::client::w_cloud_instances {

inline constexpr operation::Description kWcloudCloudinstancesGet{"wcloud.cloudinstances.get", "GET",
                                                                 "/wcloud/v1/cloud-instances/{cloud_instance_id}"};

// A new status needs both a record here and an entry in the Reader alias below.
WI_REPLY(WcloudCloudinstancesGetOK, kWcloudCloudinstancesGet, 200, models::CloudInstance)
WI_REPLY(WcloudCloudinstancesGetBadRequest, kWcloudCloudinstancesGet, 400, models::Error)
WI_REPLY(WcloudCloudinstancesGetNotFound, kWcloudCloudinstancesGet, 404, models::Error)
WI_REPLY(WcloudCloudinstancesGetInternalServerError, kWcloudCloudinstancesGet, 500, models::Error)

using WcloudCloudinstancesGetReader =
    operation::Reader<WcloudCloudinstancesGetOK, WcloudCloudinstancesGetBadRequest, WcloudCloudinstancesGetNotFound,
                      WcloudCloudinstancesGetInternalServerError>;

}  // namespace wi::client::w_cloud_instances

/*
 * Maps the statuses of the volume listing to typed records and collects them in one reader, with
 * the list model for success and the error model for failures.
 */
#pragma once
// The replies of wcloud.cloudinstances.volumes.getall, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/volumes.h"

namespace wi::client::w_cloud_volumes {

// The path stops at the collection, so cloud_instance_id is its only placeholder, matching the
// single entry of the getall parameters.
inline constexpr operation::Description kWcloudCloudinstancesVolumesGetall{
    "wcloud.cloudinstances.volumes.getall", "GET", "/wcloud/v1/cloud-instances/{cloud_instance_id}/volumes"};

// The payload is models::Volumes, whereas the single-volume read has models::Volume.
WI_REPLY(WcloudCloudinstancesVolumesGetallOK, kWcloudCloudinstancesVolumesGetall, 200, models::Volumes)
WI_REPLY(WcloudCloudinstancesVolumesGetallBadRequest, kWcloudCloudinstancesVolumesGetall, 400, models::Error)
WI_REPLY(WcloudCloudinstancesVolumesGetallNotFound, kWcloudCloudinstancesVolumesGetall, 404, models::Error)
WI_REPLY(WcloudCloudinstancesVolumesGetallInternalServerError, kWcloudCloudinstancesVolumesGetall, 500, models::Error)

using WcloudCloudinstancesVolumesGetallReader =
    operation::Reader<WcloudCloudinstancesVolumesGetallOK, WcloudCloudinstancesVolumesGetallBadRequest,
                      WcloudCloudinstancesVolumesGetallNotFound, WcloudCloudinstancesVolumesGetallInternalServerError>;

}  // namespace wi::client::w_cloud_volumes

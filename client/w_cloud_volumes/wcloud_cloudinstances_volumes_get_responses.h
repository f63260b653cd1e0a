/*
 * Binds the statuses of the single-volume read to typed records that share one operation
 * description, and collects them in the reader type for that call.
 */
#pragma once
// The replies of wcloud.cloudinstances.volumes.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/volume.h"

namespace wi::client::w_cloud_volumes {

// The path equals that of the delete and put operations on a volume; only the HTTP method tells
// them apart.
inline constexpr operation::Description kWcloudCloudinstancesVolumesGet{
    "wcloud.cloudinstances.volumes.get", "GET", "/wcloud/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}"};

// A new status needs both a record here and an entry in the reader's list below.
WI_REPLY(WcloudCloudinstancesVolumesGetOK, kWcloudCloudinstancesVolumesGet, 200, models::Volume)
WI_REPLY(WcloudCloudinstancesVolumesGetBadRequest, kWcloudCloudinstancesVolumesGet, 400, models::Error)
WI_REPLY(WcloudCloudinstancesVolumesGetNotFound, kWcloudCloudinstancesVolumesGet, 404, models::Error)
WI_REPLY(WcloudCloudinstancesVolumesGetInternalServerError, kWcloudCloudinstancesVolumesGet, 500, models::Error)

using WcloudCloudinstancesVolumesGetReader =
    operation::Reader<WcloudCloudinstancesVolumesGetOK, WcloudCloudinstancesVolumesGetBadRequest,
                      WcloudCloudinstancesVolumesGetNotFound, WcloudCloudinstancesVolumesGetInternalServerError>;

}  // namespace wi::client::w_cloud_volumes

/*
 * Maps the statuses of reading one volume through its server instance to typed records and lists
 * them in the reader for that call.
 */
#pragma once
// The replies of wcloud.wvminstances.volumes.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/volume.h"

namespace wi::client::w_cloud_volumes {

// The path adds a wvm-instances segment to the cloud instance's volume path, so this read needs
// three ids instead of two.
inline constexpr operation::Description kWcloudWvminstancesVolumesGet{
    "wcloud.wvminstances.volumes.get", "GET",
    "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}/volumes/{volume_id}"};

// The payload is the same models::Volume that the read without a server instance uses.
WI_REPLY(WcloudWvminstancesVolumesGetOK, kWcloudWvminstancesVolumesGet, 200, models::Volume)
WI_REPLY(WcloudWvminstancesVolumesGetBadRequest, kWcloudWvminstancesVolumesGet, 400, models::Error)
WI_REPLY(WcloudWvminstancesVolumesGetNotFound, kWcloudWvminstancesVolumesGet, 404, models::Error)
WI_REPLY(WcloudWvminstancesVolumesGetInternalServerError, kWcloudWvminstancesVolumesGet, 500, models::Error)

using WcloudWvminstancesVolumesGetReader =
    operation::Reader<WcloudWvminstancesVolumesGetOK, WcloudWvminstancesVolumesGetBadRequest,
                      WcloudWvminstancesVolumesGetNotFound, WcloudWvminstancesVolumesGetInternalServerError>;

}  // namespace wi::client::w_cloud_volumes

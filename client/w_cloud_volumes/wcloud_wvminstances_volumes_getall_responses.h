/*
 * Maps the statuses of listing a server instance's volumes to typed records and lists them in the
 * reader for that call.
 */
#pragma once
// The replies of wcloud.wvminstances.volumes.getall, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/volumes.h"

namespace wi::client::w_cloud_volumes {

// The two placeholders match the Path entries of the getall parameters; without a volume_id the
// path names the whole collection.
inline constexpr operation::Description kWcloudWvminstancesVolumesGetall{
    "wcloud.wvminstances.volumes.getall", "GET",
    "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}/volumes"};

// Success uses the same models::Volumes as the cloud instance's listing, so both lists share one
// payload type.
WI_REPLY(WcloudWvminstancesVolumesGetallOK, kWcloudWvminstancesVolumesGetall, 200, models::Volumes)
WI_REPLY(WcloudWvminstancesVolumesGetallBadRequest, kWcloudWvminstancesVolumesGetall, 400, models::Error)
WI_REPLY(WcloudWvminstancesVolumesGetallNotFound, kWcloudWvminstancesVolumesGetall, 404, models::Error)
WI_REPLY(WcloudWvminstancesVolumesGetallInternalServerError, kWcloudWvminstancesVolumesGetall, 500, models::Error)

using WcloudWvminstancesVolumesGetallReader =
    operation::Reader<WcloudWvminstancesVolumesGetallOK, WcloudWvminstancesVolumesGetallBadRequest,
                      WcloudWvminstancesVolumesGetallNotFound, WcloudWvminstancesVolumesGetallInternalServerError>;

}  // namespace wi::client::w_cloud_volumes

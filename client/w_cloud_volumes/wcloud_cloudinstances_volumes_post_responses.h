/*
 * Maps the statuses of volume creation to typed records and lists them in one reader, so that a
 * conflict and an unprocessable request have types of their own.
 */
#pragma once
// The replies of wcloud.cloudinstances.volumes.post, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/volume.h"

namespace wi::client::w_cloud_volumes {

// The path is the same as for the listing, and POST is what makes it a creation.
inline constexpr operation::Description kWcloudCloudinstancesVolumesPost{
    "wcloud.cloudinstances.volumes.post", "POST", "/wcloud/v1/cloud-instances/{cloud_instance_id}/volumes"};

// The one success record is for 202, not 200 or 201, and it already carries a volume. A new status
// must also join the reader's list.
WI_REPLY(WcloudCloudinstancesVolumesPostAccepted, kWcloudCloudinstancesVolumesPost, 202, models::Volume)
WI_REPLY(WcloudCloudinstancesVolumesPostBadRequest, kWcloudCloudinstancesVolumesPost, 400, models::Error)
WI_REPLY(WcloudCloudinstancesVolumesPostConflict, kWcloudCloudinstancesVolumesPost, 409, models::Error)
WI_REPLY(WcloudCloudinstancesVolumesPostUnprocessableEntity, kWcloudCloudinstancesVolumesPost, 422, models::Error)
WI_REPLY(WcloudCloudinstancesVolumesPostInternalServerError, kWcloudCloudinstancesVolumesPost, 500, models::Error)

using WcloudCloudinstancesVolumesPostReader =
    operation::Reader<WcloudCloudinstancesVolumesPostAccepted, WcloudCloudinstancesVolumesPostBadRequest,
                      WcloudCloudinstancesVolumesPostConflict, WcloudCloudinstancesVolumesPostUnprocessableEntity,
                      WcloudCloudinstancesVolumesPostInternalServerError>;

}  // namespace wi::client::w_cloud_volumes

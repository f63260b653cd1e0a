/*
 * Maps the statuses of a volume change to typed records and lists them in one reader, with the
 * volume model for success and the error model for failures.
 */
#pragma once
// The replies of wcloud.cloudinstances.volumes.put, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/volume.h"

namespace wi::client::w_cloud_volumes {

// The placeholders match the two Path entries of the put parameters; the Body entry has no place
// in the path.
inline constexpr operation::Description kWcloudCloudinstancesVolumesPut{
    "wcloud.cloudinstances.volumes.put", "PUT", "/wcloud/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}"};

// Success is 200 here, unlike the 202 of volume creation, and 404 has no record.
WI_REPLY(WcloudCloudinstancesVolumesPutOK, kWcloudCloudinstancesVolumesPut, 200, models::Volume)
WI_REPLY(WcloudCloudinstancesVolumesPutBadRequest, kWcloudCloudinstancesVolumesPut, 400, models::Error)
WI_REPLY(WcloudCloudinstancesVolumesPutUnprocessableEntity, kWcloudCloudinstancesVolumesPut, 422, models::Error)
WI_REPLY(WcloudCloudinstancesVolumesPutInternalServerError, kWcloudCloudinstancesVolumesPut, 500, models::Error)

using WcloudCloudinstancesVolumesPutReader =
    operation::Reader<WcloudCloudinstancesVolumesPutOK, WcloudCloudinstancesVolumesPutBadRequest,
                      WcloudCloudinstancesVolumesPutUnprocessableEntity,
                      WcloudCloudinstancesVolumesPutInternalServerError>;

}  // namespace wi::client::w_cloud_volumes

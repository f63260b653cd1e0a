/*
 * Ties each listed HTTP status of the volume delete call to a typed record, then gives those
 * records to one reader as its template arguments.
 */
#pragma once
// The replies of wcloud.cloudinstances.volumes.delete, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/free_value.h"

namespace wi::client::w_cloud_volumes {

// Both placeholders are spelled as the wire names in WcloudCloudinstancesVolumesDeleteParams, so
// renaming one means renaming the other.
inline constexpr operation::Description kWcloudCloudinstancesVolumesDelete{
    "wcloud.cloudinstances.volumes.delete", "DELETE",
    "/wcloud/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}"};

// Success carries models::Object, not a volume. A 410 has a record here but a 404 has none.
WI_REPLY(WcloudCloudinstancesVolumesDeleteOK, kWcloudCloudinstancesVolumesDelete, 200, models::Object)
WI_REPLY(WcloudCloudinstancesVolumesDeleteBadRequest, kWcloudCloudinstancesVolumesDelete, 400, models::Error)
WI_REPLY(WcloudCloudinstancesVolumesDeleteGone, kWcloudCloudinstancesVolumesDelete, 410, models::Error)
WI_REPLY(WcloudCloudinstancesVolumesDeleteInternalServerError, kWcloudCloudinstancesVolumesDelete, 500, models::Error)

using WcloudCloudinstancesVolumesDeleteReader =
    operation::Reader<WcloudCloudinstancesVolumesDeleteOK, WcloudCloudinstancesVolumesDeleteBadRequest,
                      WcloudCloudinstancesVolumesDeleteGone, WcloudCloudinstancesVolumesDeleteInternalServerError>;

}  // namespace wi::client::w_cloud_volumes

/*
 * Maps the statuses of a volume delete made through a server instance to typed records and lists
 * them in one reader. Unlike the delete on the cloud instance's own volumes, it has records for
 * 401, 403, 404 and 409, and none for 410.
 */
#pragma once
// The replies of wcloud.wvminstances.volumes.delete, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/free_value.h"

namespace wi::client::w_cloud_volumes {

// Three ids locate the volume here: cloud instance, server instance and volume. The post operation
// uses the same path with another method.
inline constexpr operation::Description kWcloudWvminstancesVolumesDelete{
    "wcloud.wvminstances.volumes.delete", "DELETE",
    "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}/volumes/{volume_id}"};

// Success is 202 with models::Object, where the delete on the cloud instance's own volumes has
// 200.
WI_REPLY(WcloudWvminstancesVolumesDeleteAccepted, kWcloudWvminstancesVolumesDelete, 202, models::Object)
WI_REPLY(WcloudWvminstancesVolumesDeleteBadRequest, kWcloudWvminstancesVolumesDelete, 400, models::Error)
WI_REPLY(WcloudWvminstancesVolumesDeleteUnauthorized, kWcloudWvminstancesVolumesDelete, 401, models::Error)
WI_REPLY(WcloudWvminstancesVolumesDeleteForbidden, kWcloudWvminstancesVolumesDelete, 403, models::Error)
WI_REPLY(WcloudWvminstancesVolumesDeleteNotFound, kWcloudWvminstancesVolumesDelete, 404, models::Error)
WI_REPLY(WcloudWvminstancesVolumesDeleteConflict, kWcloudWvminstancesVolumesDelete, 409, models::Error)
WI_REPLY(WcloudWvminstancesVolumesDeleteInternalServerError, kWcloudWvminstancesVolumesDelete, 500, models::Error)

using WcloudWvminstancesVolumesDeleteReader =
    operation::Reader<WcloudWvminstancesVolumesDeleteAccepted, WcloudWvminstancesVolumesDeleteBadRequest,
                      WcloudWvminstancesVolumesDeleteUnauthorized, WcloudWvminstancesVolumesDeleteForbidden,
                      WcloudWvminstancesVolumesDeleteNotFound, WcloudWvminstancesVolumesDeleteConflict,
                      WcloudWvminstancesVolumesDeleteInternalServerError>;

}  // namespace wi::client::w_cloud_volumes

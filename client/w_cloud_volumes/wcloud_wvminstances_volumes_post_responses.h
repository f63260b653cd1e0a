/*
 * Maps the statuses of attaching a volume to a server instance to typed records and lists them in
 * one reader, with separate types for missing authorization, refusal, absence and conflict.
 */
#pragma once
// The replies of wcloud.wvminstances.volumes.post, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/free_value.h"

namespace wi::client::w_cloud_volumes {

// The volume is named by the last path segment, which fits a POST whose parameters have three Path
// entries and no Body.
inline constexpr operation::Description kWcloudWvminstancesVolumesPost{
    "wcloud.wvminstances.volumes.post", "POST",
    "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}/volumes/{volume_id}"};

// Success is 200 with models::Object, not a volume, while the delete on this same path has 202. A
// new status must also join the reader's list.
WI_REPLY(WcloudWvminstancesVolumesPostOK, kWcloudWvminstancesVolumesPost, 200, models::Object)
WI_REPLY(WcloudWvminstancesVolumesPostBadRequest, kWcloudWvminstancesVolumesPost, 400, models::Error)
WI_REPLY(WcloudWvminstancesVolumesPostUnauthorized, kWcloudWvminstancesVolumesPost, 401, models::Error)
WI_REPLY(WcloudWvminstancesVolumesPostForbidden, kWcloudWvminstancesVolumesPost, 403, models::Error)
WI_REPLY(WcloudWvminstancesVolumesPostNotFound, kWcloudWvminstancesVolumesPost, 404, models::Error)
WI_REPLY(WcloudWvminstancesVolumesPostConflict, kWcloudWvminstancesVolumesPost, 409, models::Error)
WI_REPLY(WcloudWvminstancesVolumesPostInternalServerError, kWcloudWvminstancesVolumesPost, 500, models::Error)

using WcloudWvminstancesVolumesPostReader =
    operation::Reader<WcloudWvminstancesVolumesPostOK, WcloudWvminstancesVolumesPostBadRequest,
                      WcloudWvminstancesVolumesPostUnauthorized, WcloudWvminstancesVolumesPostForbidden,
                      WcloudWvminstancesVolumesPostNotFound, WcloudWvminstancesVolumesPostConflict,
                      WcloudWvminstancesVolumesPostInternalServerError>;

}  // namespace wi::client::w_cloud_volumes

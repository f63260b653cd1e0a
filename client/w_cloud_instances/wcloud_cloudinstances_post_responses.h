/*
 * Binds each documented status of the create call to a record type and a payload model, then
 * gathers the records in one Reader alias, which here holds two successes.
 */
#pragma once
// The replies of wcloud.cloudinstances.post, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/cloud_instance.h"
#include "models/error.h"

namespace wi::client::w_cloud_instances {

inline constexpr operation::Description kWcloudCloudinstancesPost{"wcloud.cloudinstances.post", "POST",
                                                                  "/wcloud/v1/cloud-instances"};

// 200 and 201 carry the same model but stay separate types, so a caller can tell which status came
// back: the client returns them in two slots, of which a 201 fills the second and leaves the first
// null.
WI_REPLY(WcloudCloudinstancesPostOK, kWcloudCloudinstancesPost, 200, models::CloudInstance)
WI_REPLY(WcloudCloudinstancesPostCreated, kWcloudCloudinstancesPost, 201, models::CloudInstance)
WI_REPLY(WcloudCloudinstancesPostBadRequest, kWcloudCloudinstancesPost, 400, models::Error)
WI_REPLY(WcloudCloudinstancesPostConflict, kWcloudCloudinstancesPost, 409, models::Error)
WI_REPLY(WcloudCloudinstancesPostUnprocessableEntity, kWcloudCloudinstancesPost, 422, models::Error)
WI_REPLY(WcloudCloudinstancesPostInternalServerError, kWcloudCloudinstancesPost, 500, models::Error)

using WcloudCloudinstancesPostReader =
    operation::Reader<WcloudCloudinstancesPostOK, WcloudCloudinstancesPostCreated, WcloudCloudinstancesPostBadRequest,
                      WcloudCloudinstancesPostConflict, WcloudCloudinstancesPostUnprocessableEntity,
                      WcloudCloudinstancesPostInternalServerError>;

}  // namespace wi::client::w_cloud_instances

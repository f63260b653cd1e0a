/*
 * Binds each documented status of the change call to a record type and a payload model, then
 * gathers the records in one Reader alias; a status outside that list, such as 409, ends as the
 * unknown error.
 */
#pragma once
// The replies of wcloud.cloudinstances.put, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/cloud_instance.h"
#include "models/error.h"

namespace wi::client::w_cloud_instances {

inline constexpr operation::Description kWcloudCloudinstancesPut{"wcloud.cloudinstances.put", "PUT",
                                                                 "/wcloud/v1/cloud-instances/{cloud_instance_id}"};

// The success record carries the whole instance model, not just the fields that were changed.
WI_REPLY(WcloudCloudinstancesPutOK, kWcloudCloudinstancesPut, 200, models::CloudInstance)
WI_REPLY(WcloudCloudinstancesPutBadRequest, kWcloudCloudinstancesPut, 400, models::Error)
WI_REPLY(WcloudCloudinstancesPutUnprocessableEntity, kWcloudCloudinstancesPut, 422, models::Error)
WI_REPLY(WcloudCloudinstancesPutInternalServerError, kWcloudCloudinstancesPut, 500, models::Error)

using WcloudCloudinstancesPutReader =
    operation::Reader<WcloudCloudinstancesPutOK, WcloudCloudinstancesPutBadRequest,
                      WcloudCloudinstancesPutUnprocessableEntity, WcloudCloudinstancesPutInternalServerError>;

}  // namespace wi::client::w_cloud_instances

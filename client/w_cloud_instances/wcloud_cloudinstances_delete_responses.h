/*
 * Binds each documented status of the delete call to a record type and a payload model, then
 * gathers the records in one Reader alias; a status outside that list, such as 404, ends as the
 * unknown error.
 */
#pragma once
// The replies of wcloud.cloudinstances.delete, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/free_value.h"

namespace wi::client::w_cloud_instances {

// The method and the pattern reappear, in brackets, at the front of every record's text.
inline constexpr operation::Description kWcloudCloudinstancesDelete{"wcloud.cloudinstances.delete", "DELETE",
                                                                    "/wcloud/v1/cloud-instances/{cloud_instance_id}"};

// The success payload has no fixed model, so an empty body is accepted and reads as null.
WI_REPLY(WcloudCloudinstancesDeleteOK, kWcloudCloudinstancesDelete, 200, models::Object)
WI_REPLY(WcloudCloudinstancesDeleteBadRequest, kWcloudCloudinstancesDelete, 400, models::Error)
WI_REPLY(WcloudCloudinstancesDeleteGone, kWcloudCloudinstancesDelete, 410, models::Error)
WI_REPLY(WcloudCloudinstancesDeleteInternalServerError, kWcloudCloudinstancesDelete, 500, models::Error)

using WcloudCloudinstancesDeleteReader =
    operation::Reader<WcloudCloudinstancesDeleteOK, WcloudCloudinstancesDeleteBadRequest,
                      WcloudCloudinstancesDeleteGone, WcloudCloudinstancesDeleteInternalServerError>;

}  // namespace wi::client::w_cloud_instances

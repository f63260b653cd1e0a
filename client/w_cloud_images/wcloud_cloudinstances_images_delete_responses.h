/*
 * Ties each status that delete documents to a payload type and gathers the records in one reader
 * type. The records share a single description, which holds the operation id, method and path
 * template.
 */
#pragma once
// The replies of wcloud.cloudinstances.images.delete, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/free_value.h"

namespace wi::client::w_cloud_images {

// The names in braces match the wire names in the delete parameters.
inline constexpr operation::Description kWcloudCloudinstancesImagesDelete{
    "wcloud.cloudinstances.images.delete", "DELETE",
    "/wcloud/v1/cloud-instances/{cloud_instance_id}/images/{image_id}"};

// The success payload is a free value, so an empty body or any object is accepted. A 404 has no
// record here and ends as the unknown error.
WI_REPLY(WcloudCloudinstancesImagesDeleteOK, kWcloudCloudinstancesImagesDelete, 200, models::Object)
WI_REPLY(WcloudCloudinstancesImagesDeleteBadRequest, kWcloudCloudinstancesImagesDelete, 400, models::Error)
WI_REPLY(WcloudCloudinstancesImagesDeleteGone, kWcloudCloudinstancesImagesDelete, 410, models::Error)
WI_REPLY(WcloudCloudinstancesImagesDeleteInternalServerError, kWcloudCloudinstancesImagesDelete, 500, models::Error)

using WcloudCloudinstancesImagesDeleteReader =
    operation::Reader<WcloudCloudinstancesImagesDeleteOK, WcloudCloudinstancesImagesDeleteBadRequest,
                      WcloudCloudinstancesImagesDeleteGone, WcloudCloudinstancesImagesDeleteInternalServerError>;

}  // namespace wi::client::w_cloud_images

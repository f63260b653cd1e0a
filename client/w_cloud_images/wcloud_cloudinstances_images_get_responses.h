/*
 * Sets out what reading one image of an instance can return: the image on 200, the common error
 * model on the failures. All records refer to one description, and the reader type lists them
 * together.
 */
#pragma once
// The replies of wcloud.cloudinstances.images.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/image.h"

namespace wi::client::w_cloud_images {

// Same path template as delete; only the method and the operation id tell them apart.
inline constexpr operation::Description kWcloudCloudinstancesImagesGet{
    "wcloud.cloudinstances.images.get", "GET", "/wcloud/v1/cloud-instances/{cloud_instance_id}/images/{image_id}"};

// A status outside these four, such as 401, becomes the unknown error.
WI_REPLY(WcloudCloudinstancesImagesGetOK, kWcloudCloudinstancesImagesGet, 200, models::Image)
WI_REPLY(WcloudCloudinstancesImagesGetBadRequest, kWcloudCloudinstancesImagesGet, 400, models::Error)
WI_REPLY(WcloudCloudinstancesImagesGetNotFound, kWcloudCloudinstancesImagesGet, 404, models::Error)
WI_REPLY(WcloudCloudinstancesImagesGetInternalServerError, kWcloudCloudinstancesImagesGet, 500, models::Error)

using WcloudCloudinstancesImagesGetReader =
    operation::Reader<WcloudCloudinstancesImagesGetOK, WcloudCloudinstancesImagesGetBadRequest,
                      WcloudCloudinstancesImagesGetNotFound, WcloudCloudinstancesImagesGetInternalServerError>;

}  // namespace wi::client::w_cloud_images

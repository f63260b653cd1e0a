/*
 * Maps the statuses of the instance's image listing to payloads, a list model on 200 and the error
 * model otherwise, and joins the records in one reader type.
 */
#pragma once
// The replies of wcloud.cloudinstances.images.getall, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/images.h"

namespace wi::client::w_cloud_images {

// Post uses this same template, without an image id, under another method.
inline constexpr operation::Description kWcloudCloudinstancesImagesGetall{
    "wcloud.cloudinstances.images.getall", "GET", "/wcloud/v1/cloud-instances/{cloud_instance_id}/images"};

// An empty 200 body still gives a payload, with its list unset; null entries in the list keep
// their position.
WI_REPLY(WcloudCloudinstancesImagesGetallOK, kWcloudCloudinstancesImagesGetall, 200, models::Images)
WI_REPLY(WcloudCloudinstancesImagesGetallBadRequest, kWcloudCloudinstancesImagesGetall, 400, models::Error)
WI_REPLY(WcloudCloudinstancesImagesGetallNotFound, kWcloudCloudinstancesImagesGetall, 404, models::Error)
WI_REPLY(WcloudCloudinstancesImagesGetallInternalServerError, kWcloudCloudinstancesImagesGetall, 500, models::Error)

using WcloudCloudinstancesImagesGetallReader =
    operation::Reader<WcloudCloudinstancesImagesGetallOK, WcloudCloudinstancesImagesGetallBadRequest,
                      WcloudCloudinstancesImagesGetallNotFound, WcloudCloudinstancesImagesGetallInternalServerError>;

}  // namespace wi::client::w_cloud_images

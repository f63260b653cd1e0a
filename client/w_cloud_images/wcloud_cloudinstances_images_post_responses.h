/*
 * Maps the statuses of the image copy to payloads and joins them in one reader type. Unlike the
 * other image operations it has two success records, so the client method returns a slot for each
 * plus the error.
 */
#pragma once
// The replies of wcloud.cloudinstances.images.post, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/image.h"

namespace wi::client::w_cloud_images {

// The template names only the instance; the id of the catalogue image travels in the JSON body.
inline constexpr operation::Description kWcloudCloudinstancesImagesPost{
    "wcloud.cloudinstances.images.post", "POST", "/wcloud/v1/cloud-instances/{cloud_instance_id}/images"};

// Both success records carry the same image model, so the payload alone does not show whether a
// copy was made; the status does.
WI_REPLY(WcloudCloudinstancesImagesPostOK, kWcloudCloudinstancesImagesPost, 200, models::Image)
WI_REPLY(WcloudCloudinstancesImagesPostCreated, kWcloudCloudinstancesImagesPost, 201, models::Image)
WI_REPLY(WcloudCloudinstancesImagesPostBadRequest, kWcloudCloudinstancesImagesPost, 400, models::Error)
WI_REPLY(WcloudCloudinstancesImagesPostConflict, kWcloudCloudinstancesImagesPost, 409, models::Error)
WI_REPLY(WcloudCloudinstancesImagesPostUnprocessableEntity, kWcloudCloudinstancesImagesPost, 422, models::Error)
WI_REPLY(WcloudCloudinstancesImagesPostInternalServerError, kWcloudCloudinstancesImagesPost, 500, models::Error)

using WcloudCloudinstancesImagesPostReader =
    operation::Reader<WcloudCloudinstancesImagesPostOK, WcloudCloudinstancesImagesPostCreated,
                      WcloudCloudinstancesImagesPostBadRequest, WcloudCloudinstancesImagesPostConflict,
                      WcloudCloudinstancesImagesPostUnprocessableEntity,
                      WcloudCloudinstancesImagesPostInternalServerError>;

}  // namespace wi::client::w_cloud_images

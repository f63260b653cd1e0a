/*
 * Maps the statuses of reading a catalogue image to payloads, with one description shared by the
 * records that the reader type lists.
 */
#pragma once
// The replies of wcloud.images.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/image.h"

namespace wi::client::w_cloud_images {

// The path has no cloud instance, so the image id is its only parameter.
inline constexpr operation::Description kWcloudImagesGet{"wcloud.images.get", "GET", "/wcloud/v1/images/{image_id}"};

// Uses the same image model as the instance's own images.
WI_REPLY(WcloudImagesGetOK, kWcloudImagesGet, 200, models::Image)
WI_REPLY(WcloudImagesGetBadRequest, kWcloudImagesGet, 400, models::Error)
WI_REPLY(WcloudImagesGetNotFound, kWcloudImagesGet, 404, models::Error)
WI_REPLY(WcloudImagesGetInternalServerError, kWcloudImagesGet, 500, models::Error)

using WcloudImagesGetReader = operation::Reader<WcloudImagesGetOK, WcloudImagesGetBadRequest, WcloudImagesGetNotFound,
                                                WcloudImagesGetInternalServerError>;

}  // namespace wi::client::w_cloud_images

/*
 * Maps the statuses of the catalogue listing to payloads and lists the resulting records in one
 * reader type, all built on the same description.
 */
#pragma once
// The replies of wcloud.images.getall, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/images.h"

namespace wi::client::w_cloud_images {

// The path has no placeholders, which is why the call also works with no parameters given.
inline constexpr operation::Description kWcloudImagesGetall{"wcloud.images.getall", "GET", "/wcloud/v1/images"};

// An empty 200 body is a success whose image list is unset.
WI_REPLY(WcloudImagesGetallOK, kWcloudImagesGetall, 200, models::Images)
WI_REPLY(WcloudImagesGetallBadRequest, kWcloudImagesGetall, 400, models::Error)
WI_REPLY(WcloudImagesGetallNotFound, kWcloudImagesGetall, 404, models::Error)
WI_REPLY(WcloudImagesGetallInternalServerError, kWcloudImagesGetall, 500, models::Error)

using WcloudImagesGetallReader = operation::Reader<WcloudImagesGetallOK, WcloudImagesGetallBadRequest,
                                                   WcloudImagesGetallNotFound, WcloudImagesGetallInternalServerError>;

}  // namespace wi::client::w_cloud_images

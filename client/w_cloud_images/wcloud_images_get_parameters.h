#pragma once
// The parameters of wcloud.images.get (reads one image of the regional catalogue).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_images {

#define WI_WCLOUD_IMAGES_GET_PARAMS(X) X(Path, std::string, ImageID, "image_id")
WI_OPERATION_PARAMS(WcloudImagesGetParams, WI_WCLOUD_IMAGES_GET_PARAMS)
#undef WI_WCLOUD_IMAGES_GET_PARAMS

}  // namespace wi::client::w_cloud_images

#pragma once
// The parameters of wcloud.images.getall (lists the regional image catalogue).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_images {

#define WI_WCLOUD_IMAGES_GETALL_PARAMS(X)
WI_OPERATION_PARAMS(WcloudImagesGetallParams, WI_WCLOUD_IMAGES_GETALL_PARAMS)
#undef WI_WCLOUD_IMAGES_GETALL_PARAMS

}  // namespace wi::client::w_cloud_images

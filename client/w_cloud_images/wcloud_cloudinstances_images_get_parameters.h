#pragma once
// The parameters of wcloud.cloudinstances.images.get (reads one image of a cloud instance).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_images {

#define WI_WCLOUD_CLOUDINSTANCES_IMAGES_GET_PARAMS(X)        \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id") \
  X(Path, std::string, ImageID, "image_id")
WI_OPERATION_PARAMS(WcloudCloudinstancesImagesGetParams, WI_WCLOUD_CLOUDINSTANCES_IMAGES_GET_PARAMS)
#undef WI_WCLOUD_CLOUDINSTANCES_IMAGES_GET_PARAMS

}  // namespace wi::client::w_cloud_images

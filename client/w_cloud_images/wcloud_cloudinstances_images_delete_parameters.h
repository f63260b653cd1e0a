#pragma once
// The parameters of wcloud.cloudinstances.images.delete (deletes an image of a cloud instance).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_images {

#define WI_WCLOUD_CLOUDINSTANCES_IMAGES_DELETE_PARAMS(X)     \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id") \
  X(Path, std::string, ImageID, "image_id")
WI_OPERATION_PARAMS(WcloudCloudinstancesImagesDeleteParams, WI_WCLOUD_CLOUDINSTANCES_IMAGES_DELETE_PARAMS)
#undef WI_WCLOUD_CLOUDINSTANCES_IMAGES_DELETE_PARAMS

}  // namespace wi::client::w_cloud_images

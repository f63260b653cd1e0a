#pragma once
// The parameters of wcloud.cloudinstances.images.getall (lists the images of a cloud instance).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_images {

#define WI_WCLOUD_CLOUDINSTANCES_IMAGES_GETALL_PARAMS(X) X(Path, std::string, CloudInstanceID, "cloud_instance_id")
WI_OPERATION_PARAMS(WcloudCloudinstancesImagesGetallParams, WI_WCLOUD_CLOUDINSTANCES_IMAGES_GETALL_PARAMS)
#undef WI_WCLOUD_CLOUDINSTANCES_IMAGES_GETALL_PARAMS

}  // namespace wi::client::w_cloud_images

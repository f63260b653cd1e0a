#pragma once
// The parameters of wcloud.cloudinstances.images.post (copies an image of the
// regional catalogue into a cloud instance: 200 when it is there already, 201
// for a new copy).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/create_image.h"

namespace wi::client::w_cloud_images {

#define WI_WCLOUD_CLOUDINSTANCES_IMAGES_POST_PARAMS(X)      \
  X(Body, std::optional<models::CreateImage>, Body, "body") \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id")
WI_OPERATION_PARAMS(WcloudCloudinstancesImagesPostParams, WI_WCLOUD_CLOUDINSTANCES_IMAGES_POST_PARAMS)
#undef WI_WCLOUD_CLOUDINSTANCES_IMAGES_POST_PARAMS

}  // namespace wi::client::w_cloud_images

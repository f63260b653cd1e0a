#pragma once
// The parameters of wcloud.cloudinstances.volumes.post (creates a data volume in a cloud instance).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/create_data_volume.h"

namespace wi::client::w_cloud_volumes {

#define WI_WCLOUD_CLOUDINSTANCES_VOLUMES_POST_PARAMS(X)          \
  X(Body, std::optional<models::CreateDataVolume>, Body, "body") \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id")
WI_OPERATION_PARAMS(WcloudCloudinstancesVolumesPostParams, WI_WCLOUD_CLOUDINSTANCES_VOLUMES_POST_PARAMS)
#undef WI_WCLOUD_CLOUDINSTANCES_VOLUMES_POST_PARAMS

}  // namespace wi::client::w_cloud_volumes

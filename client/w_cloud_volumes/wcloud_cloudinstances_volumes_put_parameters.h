#pragma once
// The parameters of wcloud.cloudinstances.volumes.put (changes a data volume of a cloud instance).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/update_volume.h"

namespace wi::client::w_cloud_volumes {

#define WI_WCLOUD_CLOUDINSTANCES_VOLUMES_PUT_PARAMS(X)       \
  X(Body, std::optional<models::UpdateVolume>, Body, "body") \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id") \
  X(Path, std::string, VolumeID, "volume_id")
WI_OPERATION_PARAMS(WcloudCloudinstancesVolumesPutParams, WI_WCLOUD_CLOUDINSTANCES_VOLUMES_PUT_PARAMS)
#undef WI_WCLOUD_CLOUDINSTANCES_VOLUMES_PUT_PARAMS

}  // namespace wi::client::w_cloud_volumes

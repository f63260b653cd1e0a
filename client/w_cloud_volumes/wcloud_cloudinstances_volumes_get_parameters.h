#pragma once
// The parameters of wcloud.cloudinstances.volumes.get (reads one data volume of a cloud instance).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_volumes {

#define WI_WCLOUD_CLOUDINSTANCES_VOLUMES_GET_PARAMS(X)       \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id") \
  X(Path, std::string, VolumeID, "volume_id")
WI_OPERATION_PARAMS(WcloudCloudinstancesVolumesGetParams, WI_WCLOUD_CLOUDINSTANCES_VOLUMES_GET_PARAMS)
#undef WI_WCLOUD_CLOUDINSTANCES_VOLUMES_GET_PARAMS

}  // namespace wi::client::w_cloud_volumes

#pragma once
// The parameters of wcloud.cloudinstances.volumes.delete (deletes a data volume of a cloud instance).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_volumes {

#define WI_WCLOUD_CLOUDINSTANCES_VOLUMES_DELETE_PARAMS(X)    \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id") \
  X(Path, std::string, VolumeID, "volume_id")
WI_OPERATION_PARAMS(WcloudCloudinstancesVolumesDeleteParams, WI_WCLOUD_CLOUDINSTANCES_VOLUMES_DELETE_PARAMS)
#undef WI_WCLOUD_CLOUDINSTANCES_VOLUMES_DELETE_PARAMS

}  // namespace wi::client::w_cloud_volumes

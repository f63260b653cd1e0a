#pragma once
// The parameters of wcloud.wvminstances.volumes.post (attaches a volume to a server instance; sent without a body).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_volumes {

#define WI_WCLOUD_WVMINSTANCES_VOLUMES_POST_PARAMS(X)        \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id") \
  X(Path, std::string, WvmInstanceID, "wvm_instance_id")     \
  X(Path, std::string, VolumeID, "volume_id")
WI_OPERATION_PARAMS(WcloudWvminstancesVolumesPostParams, WI_WCLOUD_WVMINSTANCES_VOLUMES_POST_PARAMS)
#undef WI_WCLOUD_WVMINSTANCES_VOLUMES_POST_PARAMS

}  // namespace wi::client::w_cloud_volumes

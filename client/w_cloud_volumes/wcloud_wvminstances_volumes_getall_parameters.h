#pragma once
// The parameters of wcloud.wvminstances.volumes.getall (lists the volumes attached to a server instance).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_volumes {

#define WI_WCLOUD_WVMINSTANCES_VOLUMES_GETALL_PARAMS(X)      \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id") \
  X(Path, std::string, WvmInstanceID, "wvm_instance_id")
WI_OPERATION_PARAMS(WcloudWvminstancesVolumesGetallParams, WI_WCLOUD_WVMINSTANCES_VOLUMES_GETALL_PARAMS)
#undef WI_WCLOUD_WVMINSTANCES_VOLUMES_GETALL_PARAMS

}  // namespace wi::client::w_cloud_volumes

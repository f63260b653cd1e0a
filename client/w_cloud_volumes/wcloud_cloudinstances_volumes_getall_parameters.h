#pragma once
// The parameters of wcloud.cloudinstances.volumes.getall (lists the data volumes of a cloud instance).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_volumes {

#define WI_WCLOUD_CLOUDINSTANCES_VOLUMES_GETALL_PARAMS(X) X(Path, std::string, CloudInstanceID, "cloud_instance_id")
WI_OPERATION_PARAMS(WcloudCloudinstancesVolumesGetallParams, WI_WCLOUD_CLOUDINSTANCES_VOLUMES_GETALL_PARAMS)
#undef WI_WCLOUD_CLOUDINSTANCES_VOLUMES_GETALL_PARAMS

}  // namespace wi::client::w_cloud_volumes

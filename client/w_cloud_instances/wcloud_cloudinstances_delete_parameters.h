#pragma once
// The parameters of wcloud.cloudinstances.delete (deletes a cloud instance).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_instances {

#define WI_WCLOUD_CLOUDINSTANCES_DELETE_PARAMS(X) X(Path, std::string, CloudInstanceID, "cloud_instance_id")
WI_OPERATION_PARAMS(WcloudCloudinstancesDeleteParams, WI_WCLOUD_CLOUDINSTANCES_DELETE_PARAMS)
#undef WI_WCLOUD_CLOUDINSTANCES_DELETE_PARAMS

}  // namespace wi::client::w_cloud_instances

#pragma once
// The parameters of wcloud.wvminstances.getall (lists the server instances of a cloud instance).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_w_vm_instances {

#define WI_WCLOUD_WVMINSTANCES_GETALL_PARAMS(X) X(Path, std::string, CloudInstanceID, "cloud_instance_id")
WI_OPERATION_PARAMS(WcloudWvminstancesGetallParams, WI_WCLOUD_WVMINSTANCES_GETALL_PARAMS)
#undef WI_WCLOUD_WVMINSTANCES_GETALL_PARAMS

}  // namespace wi::client::w_cloud_w_vm_instances

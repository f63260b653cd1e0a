#pragma once
// The parameters of wcloud.wvminstances.action.post (starts, stops or reboots a server instance).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/wvm_instance_action.h"

namespace wi::client::w_cloud_w_vm_instances {

#define WI_WCLOUD_WVMINSTANCES_ACTION_POST_PARAMS(X)              \
  X(Body, std::optional<models::WVMInstanceAction>, Body, "body") \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id")      \
  X(Path, std::string, WvmInstanceID, "wvm_instance_id")
WI_OPERATION_PARAMS(WcloudWvminstancesActionPostParams, WI_WCLOUD_WVMINSTANCES_ACTION_POST_PARAMS)
#undef WI_WCLOUD_WVMINSTANCES_ACTION_POST_PARAMS

}  // namespace wi::client::w_cloud_w_vm_instances

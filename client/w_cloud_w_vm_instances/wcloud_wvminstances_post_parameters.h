#pragma once
// The parameters of wcloud.wvminstances.post (creates a server instance: 200 when one of that name exists already, 201
// for a new one).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/wvm_instance_create.h"

namespace wi::client::w_cloud_w_vm_instances {

#define WI_WCLOUD_WVMINSTANCES_POST_PARAMS(X)                     \
  X(Body, std::optional<models::WVMInstanceCreate>, Body, "body") \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id")
WI_OPERATION_PARAMS(WcloudWvminstancesPostParams, WI_WCLOUD_WVMINSTANCES_POST_PARAMS)
#undef WI_WCLOUD_WVMINSTANCES_POST_PARAMS

}  // namespace wi::client::w_cloud_w_vm_instances

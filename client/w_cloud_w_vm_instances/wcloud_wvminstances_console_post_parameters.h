#pragma once
// The parameters of wcloud.wvminstances.console.post (opens the console of a server instance; sent without a body).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_w_vm_instances {

#define WI_WCLOUD_WVMINSTANCES_CONSOLE_POST_PARAMS(X)        \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id") \
  X(Path, std::string, WvmInstanceID, "wvm_instance_id")
WI_OPERATION_PARAMS(WcloudWvminstancesConsolePostParams, WI_WCLOUD_WVMINSTANCES_CONSOLE_POST_PARAMS)
#undef WI_WCLOUD_WVMINSTANCES_CONSOLE_POST_PARAMS

}  // namespace wi::client::w_cloud_w_vm_instances

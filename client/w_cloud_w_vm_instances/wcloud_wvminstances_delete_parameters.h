/*
 * Lists the path parameters of the delete call in an X-macro that WI_OPERATION_PARAMS expands.
 */
#pragma once
// The parameters of wcloud.wvminstances.delete (deletes a server instance).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_w_vm_instances {

// The quoted names match the placeholders in the delete path, so rename both together.
#define WI_WCLOUD_WVMINSTANCES_DELETE_PARAMS(X)              \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id") \
  X(Path, std::string, WvmInstanceID, "wvm_instance_id")
WI_OPERATION_PARAMS(WcloudWvminstancesDeleteParams, WI_WCLOUD_WVMINSTANCES_DELETE_PARAMS)
#undef WI_WCLOUD_WVMINSTANCES_DELETE_PARAMS

}  // namespace wi::client::w_cloud_w_vm_instances

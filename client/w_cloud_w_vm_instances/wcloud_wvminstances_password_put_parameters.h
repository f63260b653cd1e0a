/*
 * Lists the body and the two path parameters of the password call in an X-macro for
 * WI_OPERATION_PARAMS.
 */
#pragma once
// The parameters of wcloud.wvminstances.password.put (sets the password of a server instance).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/wvm_instance_password.h"

namespace wi::client::w_cloud_w_vm_instances {

// The body is optional and can be absent; the IDs are plain strings without an absent state.
#define WI_WCLOUD_WVMINSTANCES_PASSWORD_PUT_PARAMS(X)               \
  X(Body, std::optional<models::WVMInstancePassword>, Body, "body") \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id")        \
  X(Path, std::string, WvmInstanceID, "wvm_instance_id")
// The expansion must come before the #undef below.
WI_OPERATION_PARAMS(WcloudWvminstancesPasswordPutParams, WI_WCLOUD_WVMINSTANCES_PASSWORD_PUT_PARAMS)
#undef WI_WCLOUD_WVMINSTANCES_PASSWORD_PUT_PARAMS

}  // namespace wi::client::w_cloud_w_vm_instances

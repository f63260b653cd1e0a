/*
 * Pairs the updating PUT with one success and three error replies, gathered in the reader alias.
 */
#pragma once
// The replies of wcloud.wvminstances.put, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/wvm_instance_update_response.h"

namespace wi::client::w_cloud_w_vm_instances {

// Shares its path with get and delete, so the method selects the update.
inline constexpr operation::Description kWcloudWvminstancesPut{
    "wcloud.wvminstances.put", "PUT", "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}"};

// Success is 202, which in HTTP means accepted but not necessarily finished, and its body is an
// update response, not the WVMInstance that get returns.
WI_REPLY(WcloudWvminstancesPutAccepted, kWcloudWvminstancesPut, 202, models::WVMInstanceUpdateResponse)
WI_REPLY(WcloudWvminstancesPutBadRequest, kWcloudWvminstancesPut, 400, models::Error)
WI_REPLY(WcloudWvminstancesPutUnprocessableEntity, kWcloudWvminstancesPut, 422, models::Error)
WI_REPLY(WcloudWvminstancesPutInternalServerError, kWcloudWvminstancesPut, 500, models::Error)

using WcloudWvminstancesPutReader =
    operation::Reader<WcloudWvminstancesPutAccepted, WcloudWvminstancesPutBadRequest,
                      WcloudWvminstancesPutUnprocessableEntity, WcloudWvminstancesPutInternalServerError>;

}  // namespace wi::client::w_cloud_w_vm_instances

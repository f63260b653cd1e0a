/*
 * Describes the password PUT route once and attaches four reply types to it, which the reader
 * alias gathers for decoding a response.
 */
#pragma once
// The replies of wcloud.wvminstances.password.put, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/free_value.h"

namespace wi::client::w_cloud_w_vm_instances {

// The password is a sub-resource with its own path, so this PUT is distinct from the one that
// updates the instance itself.
inline constexpr operation::Description kWcloudWvminstancesPasswordPut{
    "wcloud.wvminstances.password.put", "PUT",
    "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}/password"};

// Success returns a generic object; the three failures share models::Error and differ by status
// alone.
WI_REPLY(WcloudWvminstancesPasswordPutOK, kWcloudWvminstancesPasswordPut, 200, models::Object)
WI_REPLY(WcloudWvminstancesPasswordPutBadRequest, kWcloudWvminstancesPasswordPut, 400, models::Error)
WI_REPLY(WcloudWvminstancesPasswordPutGone, kWcloudWvminstancesPasswordPut, 410, models::Error)
WI_REPLY(WcloudWvminstancesPasswordPutInternalServerError, kWcloudWvminstancesPasswordPut, 500, models::Error)

using WcloudWvminstancesPasswordPutReader =
    operation::Reader<WcloudWvminstancesPasswordPutOK, WcloudWvminstancesPasswordPutBadRequest,
                      WcloudWvminstancesPasswordPutGone, WcloudWvminstancesPasswordPutInternalServerError>;

}  // namespace wi::client::w_cloud_w_vm_instances

/*
 * Pairs the GET route of a single instance with one success and three error replies, all joined in
 * the reader alias.
 */
#pragma once
// The replies of wcloud.wvminstances.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/wvm_instance.h"

namespace wi::client::w_cloud_w_vm_instances {

// The path is the same as for delete and put; only the method tells the three operations apart.
inline constexpr operation::Description kWcloudWvminstancesGet{
    "wcloud.wvminstances.get", "GET", "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}"};

// A missing instance is listed as 404 here, while delete and the password route list 410.
WI_REPLY(WcloudWvminstancesGetOK, kWcloudWvminstancesGet, 200, models::WVMInstance)
WI_REPLY(WcloudWvminstancesGetBadRequest, kWcloudWvminstancesGet, 400, models::Error)
WI_REPLY(WcloudWvminstancesGetNotFound, kWcloudWvminstancesGet, 404, models::Error)
WI_REPLY(WcloudWvminstancesGetInternalServerError, kWcloudWvminstancesGet, 500, models::Error)

using WcloudWvminstancesGetReader =
    operation::Reader<WcloudWvminstancesGetOK, WcloudWvminstancesGetBadRequest, WcloudWvminstancesGetNotFound,
                      WcloudWvminstancesGetInternalServerError>;

}  // namespace wi::client::w_cloud_w_vm_instances

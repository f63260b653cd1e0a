/*
 * Pairs the GET route of the instance collection with a list reply and two error replies, joined
 * in the reader alias.
 */
#pragma once
// The replies of wcloud.wvminstances.getall, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/wvm_instances.h"

namespace wi::client::w_cloud_w_vm_instances {

// The path stops at the collection, so cloud_instance_id is its sole placeholder; post shares this
// path.
inline constexpr operation::Description kWcloudWvminstancesGetall{
    "wcloud.wvminstances.getall", "GET", "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances"};

// The 200 body is models::WVMInstances, the plural model, not WVMInstance.
WI_REPLY(WcloudWvminstancesGetallOK, kWcloudWvminstancesGetall, 200, models::WVMInstances)
WI_REPLY(WcloudWvminstancesGetallBadRequest, kWcloudWvminstancesGetall, 400, models::Error)
WI_REPLY(WcloudWvminstancesGetallInternalServerError, kWcloudWvminstancesGetall, 500, models::Error)

using WcloudWvminstancesGetallReader = operation::Reader<WcloudWvminstancesGetallOK, WcloudWvminstancesGetallBadRequest,
                                                         WcloudWvminstancesGetallInternalServerError>;

}  // namespace wi::client::w_cloud_w_vm_instances

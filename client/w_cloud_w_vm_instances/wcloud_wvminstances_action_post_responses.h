/*
 * Ties the instance action's POST route to its 200 and 500 reply types and joins them in one
 * reader alias. Both records name the same description constant, so method and path are written
 * once.
 */
#pragma once
// The replies of wcloud.wvminstances.action.post, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/free_value.h"

namespace wi::client::w_cloud_w_vm_instances {

inline constexpr operation::Description kWcloudWvminstancesActionPost{
    "wcloud.wvminstances.action.post", "POST",
    "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}/action"};

// Success carries the generic models::Object, not an instance model.
WI_REPLY(WcloudWvminstancesActionPostOK, kWcloudWvminstancesActionPost, 200, models::Object)
WI_REPLY(WcloudWvminstancesActionPostInternalServerError, kWcloudWvminstancesActionPost, 500, models::Error)

using WcloudWvminstancesActionPostReader =
    operation::Reader<WcloudWvminstancesActionPostOK, WcloudWvminstancesActionPostInternalServerError>;

}  // namespace wi::client::w_cloud_w_vm_instances

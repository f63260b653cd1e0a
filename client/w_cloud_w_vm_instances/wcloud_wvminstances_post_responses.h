/*
 * Pairs the creating POST with two success and four error replies, each tied to the same route
 * description and gathered in the reader alias.
 */
#pragma once
// The replies of wcloud.wvminstances.post, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/wvm_instance.h"

namespace wi::client::w_cloud_w_vm_instances {

// Same path as getall, with POST in place of GET; the new instance's ID is therefore not part of
// the path.
inline constexpr operation::Description kWcloudWvminstancesPost{
    "wcloud.wvminstances.post", "POST", "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances"};

// 200 and 201 carry the same model, so the reply type is what tells an existing instance from a
// new one.
WI_REPLY(WcloudWvminstancesPostOK, kWcloudWvminstancesPost, 200, models::WVMInstance)
WI_REPLY(WcloudWvminstancesPostCreated, kWcloudWvminstancesPost, 201, models::WVMInstance)
WI_REPLY(WcloudWvminstancesPostBadRequest, kWcloudWvminstancesPost, 400, models::Error)
WI_REPLY(WcloudWvminstancesPostConflict, kWcloudWvminstancesPost, 409, models::Error)
WI_REPLY(WcloudWvminstancesPostUnprocessableEntity, kWcloudWvminstancesPost, 422, models::Error)
WI_REPLY(WcloudWvminstancesPostInternalServerError, kWcloudWvminstancesPost, 500, models::Error)

using WcloudWvminstancesPostReader =
    operation::Reader<WcloudWvminstancesPostOK, WcloudWvminstancesPostCreated, WcloudWvminstancesPostBadRequest,
                      WcloudWvminstancesPostConflict, WcloudWvminstancesPostUnprocessableEntity,
                      WcloudWvminstancesPostInternalServerError>;

}  // namespace wi::client::w_cloud_w_vm_instances

/*
 * Describes the DELETE route once and hangs four reply types on it, which the reader alias then
 * gathers. A further status needs both a record and an entry in that alias.
 */
#pragma once
// The replies of wcloud.wvminstances.delete, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/free_value.h"

namespace wi::client::w_cloud_w_vm_instances {

inline constexpr operation::Description kWcloudWvminstancesDelete{
    "wcloud.wvminstances.delete", "DELETE",
    "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}"};

// Success is 200 with a generic object. Status 410 has its own type, so it stays distinct from a
// 400.
WI_REPLY(WcloudWvminstancesDeleteOK, kWcloudWvminstancesDelete, 200, models::Object)
WI_REPLY(WcloudWvminstancesDeleteBadRequest, kWcloudWvminstancesDelete, 400, models::Error)
WI_REPLY(WcloudWvminstancesDeleteGone, kWcloudWvminstancesDelete, 410, models::Error)
WI_REPLY(WcloudWvminstancesDeleteInternalServerError, kWcloudWvminstancesDelete, 500, models::Error)

using WcloudWvminstancesDeleteReader =
    operation::Reader<WcloudWvminstancesDeleteOK, WcloudWvminstancesDeleteBadRequest, WcloudWvminstancesDeleteGone,
                      WcloudWvminstancesDeleteInternalServerError>;

}  // namespace wi::client::w_cloud_w_vm_instances

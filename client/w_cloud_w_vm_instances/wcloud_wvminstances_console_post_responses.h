/*
 * Binds the console POST route to a success and a failure reply type, then joins the two in the
 * reader alias through which a response becomes one of them.
 */
#pragma once
// The replies of wcloud.wvminstances.console.post, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/wvm_instance_console.h"

namespace wi::client::w_cloud_w_vm_instances {

inline constexpr operation::Description kWcloudWvminstancesConsolePost{
    "wcloud.wvminstances.console.post", "POST",
    "/wcloud/v1/cloud-instances/{cloud_instance_id}/wvm-instances/{wvm_instance_id}/console"};

// Success is 201 here, where the action route lists 200, and its body has a model of its own.
WI_REPLY(WcloudWvminstancesConsolePostCreated, kWcloudWvminstancesConsolePost, 201, models::WVMInstanceConsole)
WI_REPLY(WcloudWvminstancesConsolePostInternalServerError, kWcloudWvminstancesConsolePost, 500, models::Error)

using WcloudWvminstancesConsolePostReader =
    operation::Reader<WcloudWvminstancesConsolePostCreated, WcloudWvminstancesConsolePostInternalServerError>;

}  // namespace wi::client::w_cloud_w_vm_instances

#pragma once
// The parameters of wcloud.cloudinstances.post (creates a cloud instance: 200 or 201).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/cloud_instance_create.h"

namespace wi::client::w_cloud_instances {

#define WI_WCLOUD_CLOUDINSTANCES_POST_PARAMS(X) X(Body, std::optional<models::CloudInstanceCreate>, Body, "body")
WI_OPERATION_PARAMS(WcloudCloudinstancesPostParams, WI_WCLOUD_CLOUDINSTANCES_POST_PARAMS)
#undef WI_WCLOUD_CLOUDINSTANCES_POST_PARAMS

}  // namespace wi::client::w_cloud_instances

/*
 * Declares the parameter set of the change call from a field list that is expanded once and then
 * undefined.
 */
#pragma once
// The parameters of wcloud.cloudinstances.put (changes a cloud instance).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/cloud_instance_update.h"

namespace wi::client::w_cloud_instances {

// Each row names where the value goes, its type, its member and its wire name.
#define WI_WCLOUD_CLOUDINSTANCES_PUT_PARAMS(X)                      \
  X(Body, std::optional<models::CloudInstanceUpdate>, Body, "body") \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id")
WI_OPERATION_PARAMS(WcloudCloudinstancesPutParams, WI_WCLOUD_CLOUDINSTANCES_PUT_PARAMS)
#undef WI_WCLOUD_CLOUDINSTANCES_PUT_PARAMS

}  // namespace wi::client::w_cloud_instances

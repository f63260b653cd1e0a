/*
 * Declares the two path values that pick one network within a cloud instance.
 */
#pragma once
// The parameters of wcloud.networks.get (reads one network).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_networks {

// The quoted names are the placeholder names in the operation's path template.
#define WI_WCLOUD_NETWORKS_GET_PARAMS(X)                     \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id") \
  X(Path, std::string, NetworkID, "network_id")
WI_OPERATION_PARAMS(WcloudNetworksGetParams, WI_WCLOUD_NETWORKS_GET_PARAMS)
#undef WI_WCLOUD_NETWORKS_GET_PARAMS

}  // namespace wi::client::w_cloud_networks

#pragma once
// The parameters of wcloud.networks.post (creates a network: 200 when one of that name exists already, 201 for a
// new one).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/network_create.h"

namespace wi::client::w_cloud_networks {

#define WI_WCLOUD_NETWORKS_POST_PARAMS(X)                     \
  X(Body, std::optional<models::NetworkCreate>, Body, "body") \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id")
WI_OPERATION_PARAMS(WcloudNetworksPostParams, WI_WCLOUD_NETWORKS_POST_PARAMS)
#undef WI_WCLOUD_NETWORKS_POST_PARAMS

}  // namespace wi::client::w_cloud_networks

/*
 * Declares the body and the two path values of a network change.
 */
#pragma once
// The parameters of wcloud.networks.put (changes a network).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/network_update.h"

namespace wi::client::w_cloud_networks {

// The optional wrapper lets the body be absent; the two ids are plain strings and have no such
// state.
#define WI_WCLOUD_NETWORKS_PUT_PARAMS(X)                      \
  X(Body, std::optional<models::NetworkUpdate>, Body, "body") \
  X(Path, std::string, CloudInstanceID, "cloud_instance_id")  \
  X(Path, std::string, NetworkID, "network_id")
WI_OPERATION_PARAMS(WcloudNetworksPutParams, WI_WCLOUD_NETWORKS_PUT_PARAMS)
#undef WI_WCLOUD_NETWORKS_PUT_PARAMS

}  // namespace wi::client::w_cloud_networks

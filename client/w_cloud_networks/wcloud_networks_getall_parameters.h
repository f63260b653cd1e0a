#pragma once
// The parameters of wcloud.networks.getall (lists the networks of a cloud instance).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_networks {

#define WI_WCLOUD_NETWORKS_GETALL_PARAMS(X) X(Path, std::string, CloudInstanceID, "cloud_instance_id")
WI_OPERATION_PARAMS(WcloudNetworksGetallParams, WI_WCLOUD_NETWORKS_GETALL_PARAMS)
#undef WI_WCLOUD_NETWORKS_GETALL_PARAMS

}  // namespace wi::client::w_cloud_networks

/*
 * Describes the network listing, with a list model for success and the error model for its two
 * failure statuses.
 */
#pragma once
// The replies of wcloud.networks.getall, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/networks.h"

namespace wi::client::w_cloud_networks {

inline constexpr operation::Description kWcloudNetworksGetall{
    "wcloud.networks.getall", "GET", "/wcloud/v1/cloud-instances/{cloud_instance_id}/networks"};

// No 404 record exists here, unlike in the read of one network, so the reader type has no entry
// for that status.
WI_REPLY(WcloudNetworksGetallOK, kWcloudNetworksGetall, 200, models::Networks)
WI_REPLY(WcloudNetworksGetallBadRequest, kWcloudNetworksGetall, 400, models::Error)
WI_REPLY(WcloudNetworksGetallInternalServerError, kWcloudNetworksGetall, 500, models::Error)

using WcloudNetworksGetallReader =
    operation::Reader<WcloudNetworksGetallOK, WcloudNetworksGetallBadRequest, WcloudNetworksGetallInternalServerError>;

}  // namespace wi::client::w_cloud_networks

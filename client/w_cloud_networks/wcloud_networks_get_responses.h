/*
 * Describes the read of one network and joins its four status records in the reader type for this
 * call.
 */
#pragma once
// The replies of wcloud.networks.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/network.h"

namespace wi::client::w_cloud_networks {

// The delete and put operations use this same path template, so the HTTP method tells the three
// apart.
inline constexpr operation::Description kWcloudNetworksGet{
    "wcloud.networks.get", "GET", "/wcloud/v1/cloud-instances/{cloud_instance_id}/networks/{network_id}"};

// Only 200 carries a network; the three failure statuses share the error model.
WI_REPLY(WcloudNetworksGetOK, kWcloudNetworksGet, 200, models::Network)
WI_REPLY(WcloudNetworksGetBadRequest, kWcloudNetworksGet, 400, models::Error)
WI_REPLY(WcloudNetworksGetNotFound, kWcloudNetworksGet, 404, models::Error)
WI_REPLY(WcloudNetworksGetInternalServerError, kWcloudNetworksGet, 500, models::Error)

using WcloudNetworksGetReader = operation::Reader<WcloudNetworksGetOK, WcloudNetworksGetBadRequest,
                                                  WcloudNetworksGetNotFound, WcloudNetworksGetInternalServerError>;

}  // namespace wi::client::w_cloud_networks

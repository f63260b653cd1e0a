/*
 * Describes the network change and ties its four documented statuses to record types that the
 * reader type collects.
 */
#pragma once
// The replies of wcloud.networks.put, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/network.h"

namespace wi::client::w_cloud_networks {

// The path must keep both placeholders, since the operation's parameters supply a cloud instance
// id and a network id.
inline constexpr operation::Description kWcloudNetworksPut{
    "wcloud.networks.put", "PUT", "/wcloud/v1/cloud-instances/{cloud_instance_id}/networks/{network_id}"};

// Neither 404 nor 409 has a record for this operation.
WI_REPLY(WcloudNetworksPutOK, kWcloudNetworksPut, 200, models::Network)
WI_REPLY(WcloudNetworksPutBadRequest, kWcloudNetworksPut, 400, models::Error)
WI_REPLY(WcloudNetworksPutUnprocessableEntity, kWcloudNetworksPut, 422, models::Error)
WI_REPLY(WcloudNetworksPutInternalServerError, kWcloudNetworksPut, 500, models::Error)

using WcloudNetworksPutReader =
    operation::Reader<WcloudNetworksPutOK, WcloudNetworksPutBadRequest, WcloudNetworksPutUnprocessableEntity,
                      WcloudNetworksPutInternalServerError>;

}  // namespace wi::client::w_cloud_networks

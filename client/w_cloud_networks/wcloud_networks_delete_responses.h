/*
 * Binds the delete call's method and path to one record type per documented status, then gathers
 * the records in a reader type, so that each status has its payload type fixed at compile time.
 */
#pragma once
// The replies of wcloud.networks.delete, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/free_value.h"

namespace wi::client::w_cloud_networks {

inline constexpr operation::Description kWcloudNetworksDelete{
    "wcloud.networks.delete", "DELETE", "/wcloud/v1/cloud-instances/{cloud_instance_id}/networks/{network_id}"};

// Success carries models::Object rather than a network. This operation lists 410 where the single
// read lists 404.
WI_REPLY(WcloudNetworksDeleteOK, kWcloudNetworksDelete, 200, models::Object)
WI_REPLY(WcloudNetworksDeleteBadRequest, kWcloudNetworksDelete, 400, models::Error)
WI_REPLY(WcloudNetworksDeleteGone, kWcloudNetworksDelete, 410, models::Error)
WI_REPLY(WcloudNetworksDeleteInternalServerError, kWcloudNetworksDelete, 500, models::Error)

using WcloudNetworksDeleteReader = operation::Reader<WcloudNetworksDeleteOK, WcloudNetworksDeleteBadRequest,
                                                     WcloudNetworksDeleteGone, WcloudNetworksDeleteInternalServerError>;

}  // namespace wi::client::w_cloud_networks

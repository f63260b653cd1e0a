/*
 * Describes network creation and its six status records, two for success and four for failure,
 * which the reader type lists together.
 */
#pragma once
// The replies of wcloud.networks.post, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/network.h"

namespace wi::client::w_cloud_networks {

// The listing uses the same path; POST instead of GET makes this a creation.
inline constexpr operation::Description kWcloudNetworksPost{"wcloud.networks.post", "POST",
                                                            "/wcloud/v1/cloud-instances/{cloud_instance_id}/networks"};

// 200 and 201 both carry a network but stay separate types, so a caller can tell an existing
// network from a new one.
WI_REPLY(WcloudNetworksPostOK, kWcloudNetworksPost, 200, models::Network)
WI_REPLY(WcloudNetworksPostCreated, kWcloudNetworksPost, 201, models::Network)
WI_REPLY(WcloudNetworksPostBadRequest, kWcloudNetworksPost, 400, models::Error)
WI_REPLY(WcloudNetworksPostConflict, kWcloudNetworksPost, 409, models::Error)
WI_REPLY(WcloudNetworksPostUnprocessableEntity, kWcloudNetworksPost, 422, models::Error)
WI_REPLY(WcloudNetworksPostInternalServerError, kWcloudNetworksPost, 500, models::Error)

using WcloudNetworksPostReader =
    operation::Reader<WcloudNetworksPostOK, WcloudNetworksPostCreated, WcloudNetworksPostBadRequest,
                      WcloudNetworksPostConflict, WcloudNetworksPostUnprocessableEntity,
                      WcloudNetworksPostInternalServerError>;

}  // namespace wi::client::w_cloud_networks

/*
 * Describes the read of a tenant and gathers a record for each documented status in the reader
 * type.
 */
#pragma once
// The replies of wcloud.tenants.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/tenant.h"

namespace wi::client::w_cloud_tenants {

// The put operation has the same path, so only the method separates reading from changing.
inline constexpr operation::Description kWcloudTenantsGet{"wcloud.tenants.get", "GET",
                                                          "/wcloud/v1/tenants/{tenant_id}"};

// The tenant model belongs to 200 alone. The 404 record lets callers recognise a missing tenant by
// type.
WI_REPLY(WcloudTenantsGetOK, kWcloudTenantsGet, 200, models::Tenant)
WI_REPLY(WcloudTenantsGetBadRequest, kWcloudTenantsGet, 400, models::Error)
WI_REPLY(WcloudTenantsGetNotFound, kWcloudTenantsGet, 404, models::Error)
WI_REPLY(WcloudTenantsGetInternalServerError, kWcloudTenantsGet, 500, models::Error)

using WcloudTenantsGetReader = operation::Reader<WcloudTenantsGetOK, WcloudTenantsGetBadRequest,
                                                 WcloudTenantsGetNotFound, WcloudTenantsGetInternalServerError>;

}  // namespace wi::client::w_cloud_tenants

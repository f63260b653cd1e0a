/*
 * Describes the tenant change and joins its four status records in the reader type for this call.
 */
#pragma once
// The replies of wcloud.tenants.put, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/tenant.h"

namespace wi::client::w_cloud_tenants {

// The tenant to change is named in the path, separately from the body.
inline constexpr operation::Description kWcloudTenantsPut{"wcloud.tenants.put", "PUT",
                                                          "/wcloud/v1/tenants/{tenant_id}"};

// A 404 has no record here, unlike in the tenant read, so callers get it as the unknown-status
// error.
WI_REPLY(WcloudTenantsPutOK, kWcloudTenantsPut, 200, models::Tenant)
WI_REPLY(WcloudTenantsPutBadRequest, kWcloudTenantsPut, 400, models::Error)
WI_REPLY(WcloudTenantsPutUnprocessableEntity, kWcloudTenantsPut, 422, models::Error)
WI_REPLY(WcloudTenantsPutInternalServerError, kWcloudTenantsPut, 500, models::Error)

using WcloudTenantsPutReader =
    operation::Reader<WcloudTenantsPutOK, WcloudTenantsPutBadRequest, WcloudTenantsPutUnprocessableEntity,
                      WcloudTenantsPutInternalServerError>;

}  // namespace wi::client::w_cloud_tenants

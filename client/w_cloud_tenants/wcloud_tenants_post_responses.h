/*
 * Describes tenant creation and lists its two success and four failure records in one reader type.
 */
#pragma once
// The replies of wcloud.tenants.post, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/tenant.h"

namespace wi::client::w_cloud_tenants {

// The path has no placeholder, so the tenant id travels in the body.
inline constexpr operation::Description kWcloudTenantsPost{"wcloud.tenants.post", "POST", "/wcloud/v1/tenants"};

// 200 and 201 share the tenant model but remain distinct types, which lets the client return them
// in separate slots.
WI_REPLY(WcloudTenantsPostOK, kWcloudTenantsPost, 200, models::Tenant)
WI_REPLY(WcloudTenantsPostCreated, kWcloudTenantsPost, 201, models::Tenant)
WI_REPLY(WcloudTenantsPostBadRequest, kWcloudTenantsPost, 400, models::Error)
WI_REPLY(WcloudTenantsPostConflict, kWcloudTenantsPost, 409, models::Error)
WI_REPLY(WcloudTenantsPostUnprocessableEntity, kWcloudTenantsPost, 422, models::Error)
WI_REPLY(WcloudTenantsPostInternalServerError, kWcloudTenantsPost, 500, models::Error)

using WcloudTenantsPostReader =
    operation::Reader<WcloudTenantsPostOK, WcloudTenantsPostCreated, WcloudTenantsPostBadRequest,
                      WcloudTenantsPostConflict, WcloudTenantsPostUnprocessableEntity,
                      WcloudTenantsPostInternalServerError>;

}  // namespace wi::client::w_cloud_tenants

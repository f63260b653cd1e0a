#pragma once
// The parameters of wcloud.tenants.post (creates a tenant).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/tenant_create.h"

namespace wi::client::w_cloud_tenants {

#define WI_WCLOUD_TENANTS_POST_PARAMS(X) X(Body, std::optional<models::TenantCreate>, Body, "body")
WI_OPERATION_PARAMS(WcloudTenantsPostParams, WI_WCLOUD_TENANTS_POST_PARAMS)
#undef WI_WCLOUD_TENANTS_POST_PARAMS

}  // namespace wi::client::w_cloud_tenants

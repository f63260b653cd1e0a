#pragma once
// The parameters of wcloud.tenants.get (reads a tenant).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_tenants {

#define WI_WCLOUD_TENANTS_GET_PARAMS(X) X(Path, std::string, TenantID, "tenant_id")
WI_OPERATION_PARAMS(WcloudTenantsGetParams, WI_WCLOUD_TENANTS_GET_PARAMS)
#undef WI_WCLOUD_TENANTS_GET_PARAMS

}  // namespace wi::client::w_cloud_tenants

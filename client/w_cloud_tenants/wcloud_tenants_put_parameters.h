/*
 * Declares the body and the path value of a tenant change.
 */
#pragma once
// The parameters of wcloud.tenants.put (changes a tenant).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/tenant_update.h"

namespace wi::client::w_cloud_tenants {

// The body may be absent, in which case the request still goes out, with empty content.
#define WI_WCLOUD_TENANTS_PUT_PARAMS(X)                      \
  X(Body, std::optional<models::TenantUpdate>, Body, "body") \
  X(Path, std::string, TenantID, "tenant_id")
WI_OPERATION_PARAMS(WcloudTenantsPutParams, WI_WCLOUD_TENANTS_PUT_PARAMS)
#undef WI_WCLOUD_TENANTS_PUT_PARAMS

}  // namespace wi::client::w_cloud_tenants

#pragma once
// The parameters of wcloud.tenants.sshkeys.post (adds an SSH key to a tenant: 200 when a key of that name exists
// already, 201 for a new one).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/ssh_key.h"

namespace wi::client::w_cloud_tenants_ssh_keys {

#define WI_WCLOUD_TENANTS_SSHKEYS_POST_PARAMS(X)       \
  X(Body, std::optional<models::SSHKey>, Body, "body") \
  X(Path, std::string, TenantID, "tenant_id")
WI_OPERATION_PARAMS(WcloudTenantsSshkeysPostParams, WI_WCLOUD_TENANTS_SSHKEYS_POST_PARAMS)
#undef WI_WCLOUD_TENANTS_SSHKEYS_POST_PARAMS

}  // namespace wi::client::w_cloud_tenants_ssh_keys

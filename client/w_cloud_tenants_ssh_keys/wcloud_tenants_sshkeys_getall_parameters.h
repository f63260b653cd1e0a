#pragma once
// The parameters of wcloud.tenants.sshkeys.getall (lists the SSH keys of a tenant).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_tenants_ssh_keys {

#define WI_WCLOUD_TENANTS_SSHKEYS_GETALL_PARAMS(X) X(Path, std::string, TenantID, "tenant_id")
WI_OPERATION_PARAMS(WcloudTenantsSshkeysGetallParams, WI_WCLOUD_TENANTS_SSHKEYS_GETALL_PARAMS)
#undef WI_WCLOUD_TENANTS_SSHKEYS_GETALL_PARAMS

}  // namespace wi::client::w_cloud_tenants_ssh_keys

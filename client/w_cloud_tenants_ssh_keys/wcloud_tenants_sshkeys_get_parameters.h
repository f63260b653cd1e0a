#pragma once
// The parameters of wcloud.tenants.sshkeys.get (reads one SSH key of a tenant by its name).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_tenants_ssh_keys {

#define WI_WCLOUD_TENANTS_SSHKEYS_GET_PARAMS(X)   \
  X(Path, std::string, SshkeyName, "sshkey_name") \
  X(Path, std::string, TenantID, "tenant_id")
WI_OPERATION_PARAMS(WcloudTenantsSshkeysGetParams, WI_WCLOUD_TENANTS_SSHKEYS_GET_PARAMS)
#undef WI_WCLOUD_TENANTS_SSHKEYS_GET_PARAMS

}  // namespace wi::client::w_cloud_tenants_ssh_keys

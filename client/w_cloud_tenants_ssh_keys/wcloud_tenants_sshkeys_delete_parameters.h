#pragma once
// The parameters of wcloud.tenants.sshkeys.delete (deletes an SSH key of a tenant).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::w_cloud_tenants_ssh_keys {

#define WI_WCLOUD_TENANTS_SSHKEYS_DELETE_PARAMS(X) \
  X(Path, std::string, SshkeyName, "sshkey_name")  \
  X(Path, std::string, TenantID, "tenant_id")
WI_OPERATION_PARAMS(WcloudTenantsSshkeysDeleteParams, WI_WCLOUD_TENANTS_SSHKEYS_DELETE_PARAMS)
#undef WI_WCLOUD_TENANTS_SSHKEYS_DELETE_PARAMS

}  // namespace wi::client::w_cloud_tenants_ssh_keys

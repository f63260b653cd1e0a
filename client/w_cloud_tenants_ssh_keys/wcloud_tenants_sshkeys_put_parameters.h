#pragma once
// The parameters of wcloud.tenants.sshkeys.put (renames an SSH key and sets its key text).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/ssh_key.h"

namespace wi::client::w_cloud_tenants_ssh_keys {

#define WI_WCLOUD_TENANTS_SSHKEYS_PUT_PARAMS(X)        \
  X(Body, std::optional<models::SSHKey>, Body, "body") \
  X(Path, std::string, SshkeyName, "sshkey_name")      \
  X(Path, std::string, TenantID, "tenant_id")
WI_OPERATION_PARAMS(WcloudTenantsSshkeysPutParams, WI_WCLOUD_TENANTS_SSHKEYS_PUT_PARAMS)
#undef WI_WCLOUD_TENANTS_SSHKEYS_PUT_PARAMS

}  // namespace wi::client::w_cloud_tenants_ssh_keys

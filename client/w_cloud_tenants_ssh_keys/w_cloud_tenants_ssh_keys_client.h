#pragma once
// The operation client of the w_cloud_tenants_ssh_keys API tag: the SSH keys
// of a tenant, addressed by their names.

#include <memory>
#include <optional>

#include "client/operation/client_base.h"
#include "client/w_cloud_tenants_ssh_keys/wcloud_tenants_sshkeys_delete_parameters.h"
#include "client/w_cloud_tenants_ssh_keys/wcloud_tenants_sshkeys_delete_responses.h"
#include "client/w_cloud_tenants_ssh_keys/wcloud_tenants_sshkeys_get_parameters.h"
#include "client/w_cloud_tenants_ssh_keys/wcloud_tenants_sshkeys_get_responses.h"
#include "client/w_cloud_tenants_ssh_keys/wcloud_tenants_sshkeys_getall_parameters.h"
#include "client/w_cloud_tenants_ssh_keys/wcloud_tenants_sshkeys_getall_responses.h"
#include "client/w_cloud_tenants_ssh_keys/wcloud_tenants_sshkeys_post_parameters.h"
#include "client/w_cloud_tenants_ssh_keys/wcloud_tenants_sshkeys_post_responses.h"
#include "client/w_cloud_tenants_ssh_keys/wcloud_tenants_sshkeys_put_parameters.h"
#include "client/w_cloud_tenants_ssh_keys/wcloud_tenants_sshkeys_put_responses.h"

namespace wi::client::w_cloud_tenants_ssh_keys {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // Deletes an SSH key of a tenant.
  WI_OPERATION_METHOD(WcloudTenantsSshkeysDelete)
  // Reads one SSH key of a tenant by its name.
  WI_OPERATION_METHOD(WcloudTenantsSshkeysGet)
  // Lists the SSH keys of a tenant.
  WI_OPERATION_METHOD(WcloudTenantsSshkeysGetall)
  // Adds an SSH key to a tenant: 200 when a key of that name exists already, 201 for a new one.
  WI_OPERATION_METHOD(WcloudTenantsSshkeysPost)
  // Renames an SSH key and sets its key text.
  WI_OPERATION_METHOD(WcloudTenantsSshkeysPut)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::w_cloud_tenants_ssh_keys

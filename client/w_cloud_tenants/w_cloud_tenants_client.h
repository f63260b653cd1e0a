#pragma once
// The operation client of the w_cloud_tenants API tag.

#include <memory>
#include <optional>

#include "client/operation/client_base.h"
#include "client/w_cloud_tenants/wcloud_tenants_get_parameters.h"
#include "client/w_cloud_tenants/wcloud_tenants_get_responses.h"
#include "client/w_cloud_tenants/wcloud_tenants_post_parameters.h"
#include "client/w_cloud_tenants/wcloud_tenants_post_responses.h"
#include "client/w_cloud_tenants/wcloud_tenants_put_parameters.h"
#include "client/w_cloud_tenants/wcloud_tenants_put_responses.h"

namespace wi::client::w_cloud_tenants {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // Reads a tenant.
  WI_OPERATION_METHOD(WcloudTenantsGet)
  // Creates a tenant.
  WI_OPERATION_METHOD(WcloudTenantsPost)
  // Changes a tenant.
  WI_OPERATION_METHOD(WcloudTenantsPut)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::w_cloud_tenants

/*
 * Implements the tenant client as thin forwards to the shared Call template. The first template
 * argument is the reader with the documented statuses, and the rest are the success records handed
 * back to the caller. Parameters and credentials are moved on.
 */
#include "client/w_cloud_tenants/w_cloud_tenants_client.h"

namespace wi::client::w_cloud_tenants {

std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

Result<std::shared_ptr<WcloudTenantsGetOK>> Client::WcloudTenantsGet(std::optional<WcloudTenantsGetParams> params,
                                                                     operation::AuthInfo authInfo) const {
  return Call<WcloudTenantsGetReader, WcloudTenantsGetOK>(std::move(params), std::move(authInfo));
}

// With two success records the result unpacks into ok, created and error, instead of the
// single-record Result of get and put.
operation::Returns<WcloudTenantsPostOK, WcloudTenantsPostCreated> Client::WcloudTenantsPost(
    std::optional<WcloudTenantsPostParams> params, operation::AuthInfo authInfo) const {
  return Call<WcloudTenantsPostReader, WcloudTenantsPostOK, WcloudTenantsPostCreated>(std::move(params),
                                                                                      std::move(authInfo));
}

Result<std::shared_ptr<WcloudTenantsPutOK>> Client::WcloudTenantsPut(std::optional<WcloudTenantsPutParams> params,
                                                                     operation::AuthInfo authInfo) const {
  return Call<WcloudTenantsPutReader, WcloudTenantsPutOK>(std::move(params), std::move(authInfo));
}

}  // namespace wi::client::w_cloud_tenants

/*
 * Finds the cloud instance id by reading the tenant and comparing each entry's region with the
 * current code. Every failure on the way ends in an empty id, so callers must expect one.
 */
#include "plugin/utils/instance_id.h"

#include <memory>
#include <optional>

#include "client/w_cloud_tenants/w_cloud_tenants_client.h"
#include "plugin/utils/command_object.h"
#include "plugin/utils/environment.h"
#include "plugin/utils/request.h"

namespace wi::plugin::utils {
namespace {

// The value a model field holds, or null when it is absent.
template <class T>
const T* Present(const std::optional<T>& value) {
  // Points into the argument, which must outlive the result.
  return value ? &*value : nullptr;
}
template <class T>
const T* Present(const std::shared_ptr<T>& value) {
  return value.get();
}
// Taken by plain fields only; optional and shared_ptr arguments prefer the more specialised
// overloads above.
template <class T>
const T* Present(const T& value) {
  return &value;
}

}  // namespace

std::string GetInstanceId(sdk::plugin::PluginContext& context) {
  const client::WendricIaas service = NewServiceClient(context);
  auto params = client::w_cloud_tenants::NewWcloudTenantsGetParams();
  params.SetTenantID(GetTenant(context));
  auto reply = service.WCloudTenants->WcloudTenantsGet(std::move(params), Authorization(context));
  // Covers both a failed read and a success without a record.
  if (!reply || !*reply) return "";
  const auto* tenant = Present((*reply)->Payload);
  if (tenant == nullptr) return "";
  const auto* entries = Present(tenant->CloudInstances);
  if (entries == nullptr) return "";
  std::string id;
  for (const auto& held : *entries) {
    const auto* entry = Present(held);
    if (entry == nullptr) continue;
    const std::string code = GetRegion(context);
    const auto* region = Present(entry->Region);
    const auto* cloud_instance = Present(entry->CloudInstanceID);
    // No break, so a later match replaces an earlier one.
    if (region != nullptr && cloud_instance != nullptr && *region == code) id = *cloud_instance;
  }
  return id;
}

}  // namespace wi::plugin::utils

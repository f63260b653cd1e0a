/*
 * Builds the facade and moves it between transports. The HTTP constructors turn a config into a
 * run-time transport and end in New, which hands that transport and one registry to each client.
 * SetTransport later walks the same clients.
 */
#include "client/wendric_iaas.h"

#include "platform/openapi/runtime.h"

namespace wi::client {

// Needs the client pointers filled, as New leaves them. Copies of a facade share the clients, so
// retargeting one copy also moves the other's clients, but not its Transport field.
void WendricIaas::SetTransport(operation::Transport transport) {
  Transport = transport;
  Authentication->SetTransport(transport);
  OstrixServiceInstances->SetTransport(transport);
  Catalog->SetTransport(transport);
  HardwarePlatforms->SetTransport(transport);
  IaasServiceBroker->SetTransport(transport);
  OpenStacks->SetTransport(transport);
  WCloudImages->SetTransport(transport);
  WCloudInstances->SetTransport(transport);
  WCloudNetworks->SetTransport(transport);
  WCloudWVMInstances->SetTransport(transport);
  WCloudTenants->SetTransport(transport);
  WCloudTenantsSSHKeys->SetTransport(transport);
  WCloudVolumes->SetTransport(transport);
  ServiceBindings->SetTransport(transport);
  ServiceInstances->SetTransport(transport);
  SwaggerSpec->SetTransport(transport);
}

WendricIaas New(operation::Transport transport, platform::openapi::Formats formats) {
  // Settled before the fan-out so that the clients get the same registry.
  if (!formats) formats = platform::openapi::DefaultFormats();
  WendricIaas facade;
  facade.Authentication = authentication::New(transport, formats);
  facade.OstrixServiceInstances = ostrix_service_instances::New(transport, formats);
  facade.Catalog = catalog::New(transport, formats);
  facade.HardwarePlatforms = hardware_platforms::New(transport, formats);
  facade.IaasServiceBroker = iaas_service_broker::New(transport, formats);
  facade.OpenStacks = open_stacks::New(transport, formats);
  facade.WCloudImages = w_cloud_images::New(transport, formats);
  facade.WCloudInstances = w_cloud_instances::New(transport, formats);
  facade.WCloudNetworks = w_cloud_networks::New(transport, formats);
  facade.WCloudWVMInstances = w_cloud_w_vm_instances::New(transport, formats);
  facade.WCloudTenants = w_cloud_tenants::New(transport, formats);
  facade.WCloudTenantsSSHKeys = w_cloud_tenants_ssh_keys::New(transport, formats);
  facade.WCloudVolumes = w_cloud_volumes::New(transport, formats);
  facade.ServiceBindings = service_bindings::New(transport, formats);
  facade.ServiceInstances = service_instances::New(transport, formats);
  facade.SwaggerSpec = api_description::New(transport, formats);
  // The move must stay last: done earlier, it would leave later clients with a moved-from
  // transport.
  facade.Transport = std::move(transport);
  return facade;
}

WendricIaas NewHTTPClient(platform::openapi::Formats formats) {
  return NewHTTPClientWithConfig(std::move(formats), std::nullopt);
}

WendricIaas NewHTTPClientWithConfig(platform::openapi::Formats formats, std::optional<TransportConfig> config) {
  // Fills the config before it is dereferenced below.
  if (!config) config = DefaultTransportConfig();
  auto transport = platform::openapi::New(config->Host, config->BasePath, config->Schemes);
  return New(std::move(transport), std::move(formats));
}

const WendricIaas& DefaultClient() {
  // A function-local static is initialised once, even when first calls race. The null registry is
  // replaced in New.
  static const WendricIaas facade = NewHTTPClient(nullptr);
  return facade;
}

}  // namespace wi::client

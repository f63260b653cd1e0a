#pragma once
// The client facade of the service's REST API: one operation client per API
// tag, all on one REST transport and one format registry.

#include <memory>
#include <optional>

#include "client/api_description/api_description_client.h"
#include "client/authentication/authentication_client.h"
#include "client/catalog/catalog_client.h"
#include "client/hardware_platforms/hardware_platforms_client.h"
#include "client/iaas_service_broker/iaas_service_broker_client.h"
#include "client/open_stacks/open_stacks_client.h"
#include "client/ostrix_service_instances/ostrix_service_instances_client.h"
#include "client/service_bindings/service_bindings_client.h"
#include "client/service_instances/service_instances_client.h"
#include "client/transport_config.h"
#include "client/w_cloud_images/w_cloud_images_client.h"
#include "client/w_cloud_instances/w_cloud_instances_client.h"
#include "client/w_cloud_networks/w_cloud_networks_client.h"
#include "client/w_cloud_tenants/w_cloud_tenants_client.h"
#include "client/w_cloud_tenants_ssh_keys/w_cloud_tenants_ssh_keys_client.h"
#include "client/w_cloud_volumes/w_cloud_volumes_client.h"
#include "client/w_cloud_w_vm_instances/w_cloud_w_vm_instances_client.h"
#include "platform/openapi/client_operation.h"
#include "platform/openapi/formats.h"

namespace wi::client {

struct WendricIaas {
  std::shared_ptr<authentication::Client> Authentication;
  std::shared_ptr<ostrix_service_instances::Client> OstrixServiceInstances;
  std::shared_ptr<catalog::Client> Catalog;
  std::shared_ptr<hardware_platforms::Client> HardwarePlatforms;
  std::shared_ptr<iaas_service_broker::Client> IaasServiceBroker;
  std::shared_ptr<open_stacks::Client> OpenStacks;
  std::shared_ptr<w_cloud_images::Client> WCloudImages;
  std::shared_ptr<w_cloud_instances::Client> WCloudInstances;
  std::shared_ptr<w_cloud_networks::Client> WCloudNetworks;
  std::shared_ptr<w_cloud_w_vm_instances::Client> WCloudWVMInstances;
  std::shared_ptr<w_cloud_tenants::Client> WCloudTenants;
  std::shared_ptr<w_cloud_tenants_ssh_keys::Client> WCloudTenantsSSHKeys;
  std::shared_ptr<w_cloud_volumes::Client> WCloudVolumes;
  std::shared_ptr<service_bindings::Client> ServiceBindings;
  std::shared_ptr<service_instances::Client> ServiceInstances;
  std::shared_ptr<api_description::Client> SwaggerSpec;
  operation::Transport Transport;

  // Re-targets the facade and all sixteen clients; their registry stays.
  void SetTransport(operation::Transport transport);
};

// A facade whose sixteen clients share the transport and the registry; a null
// registry is replaced by the run time's default registry.
WendricIaas New(operation::Transport transport, platform::openapi::Formats formats);

// NewHTTPClientWithConfig with no config.
WendricIaas NewHTTPClient(platform::openapi::Formats formats);

// A facade on a new run-time transport for the config's host, base path and
// schemes (DefaultTransportConfig() when absent), which makes its own HTTP
// client at the first submission.
WendricIaas NewHTTPClientWithConfig(platform::openapi::Formats formats, std::optional<TransportConfig> config);

// The process-wide facade on the default transport config and registry. Made
// by the first call; the program's start-up makes that call.
const WendricIaas& DefaultClient();

}  // namespace wi::client

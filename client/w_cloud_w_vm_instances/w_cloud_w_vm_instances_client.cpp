/*
 * Builds the shared server-instance client, moving the by-value transport and format registry on
 * into its constructor.
 */
#include "client/w_cloud_w_vm_instances/w_cloud_w_vm_instances_client.h"

namespace wi::client::w_cloud_w_vm_instances {

std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace wi::client::w_cloud_w_vm_instances

/*
 * Builds the shared client, moving the transport and the format registry into it.
 */
#include "client/service_instances/service_instances_client.h"

namespace wi::client::service_instances {

std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace wi::client::service_instances

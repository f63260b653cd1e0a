/*
 * Builds the client in shared ownership and moves the transport and the format registry into it.
 */
#include "client/ostrix_service_instances/ostrix_service_instances_client.h"

namespace wi::client::ostrix_service_instances {

std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace wi::client::ostrix_service_instances

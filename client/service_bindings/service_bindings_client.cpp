/*
 * Builds the client in shared ownership, moving in the transport and the format registry.
 */
#include "client/service_bindings/service_bindings_client.h"

namespace wi::client::service_bindings {

std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace wi::client::service_bindings

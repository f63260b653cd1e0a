/*
 * Builds the client as a shared object, moving the transport and format registry into it.
 */
#include "client/iaas_service_broker/iaas_service_broker_client.h"

namespace wi::client::iaas_service_broker {

std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace wi::client::iaas_service_broker

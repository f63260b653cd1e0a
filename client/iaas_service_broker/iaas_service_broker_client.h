#pragma once
// The operation client of the broker's health and version.

#include <memory>
#include <optional>

#include "client/iaas_service_broker/service_broker_health_parameters.h"
#include "client/iaas_service_broker/service_broker_health_responses.h"
#include "client/iaas_service_broker/service_broker_version_parameters.h"
#include "client/iaas_service_broker/service_broker_version_responses.h"
#include "client/operation/client_base.h"

namespace wi::client::iaas_service_broker {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // Reads the broker's health; sent without authorisation.
  WI_OPERATION_METHOD_WITHOUT_AUTH(ServiceBrokerHealth)
  // Reads the broker's version.
  WI_OPERATION_METHOD(ServiceBrokerVersion)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::iaas_service_broker

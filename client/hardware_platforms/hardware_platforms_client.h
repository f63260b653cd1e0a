#pragma once
// The operation client of the broker's hardware platforms.

#include <memory>
#include <optional>

#include "client/hardware_platforms/service_broker_hardwareplatforms_get_parameters.h"
#include "client/hardware_platforms/service_broker_hardwareplatforms_get_responses.h"
#include "client/operation/client_base.h"

namespace wi::client::hardware_platforms {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // Reads the hardware platforms, keyed by name.
  WI_OPERATION_METHOD(ServiceBrokerHardwareplatformsGet)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::hardware_platforms

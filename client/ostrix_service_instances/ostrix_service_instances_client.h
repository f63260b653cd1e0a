#pragma once
// The operation client of the platform's state of service instances.

#include <memory>
#include <optional>

#include "client/operation/client_base.h"
#include "client/ostrix_service_instances/ostrix_service_instance_get_parameters.h"
#include "client/ostrix_service_instances/ostrix_service_instance_get_responses.h"
#include "client/ostrix_service_instances/ostrix_service_instance_put_parameters.h"
#include "client/ostrix_service_instances/ostrix_service_instance_put_responses.h"

namespace wi::client::ostrix_service_instances {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // Reads the platform's state of a service instance.
  WI_OPERATION_METHOD(OstrixServiceInstanceGet)
  // Sets whether a service instance is enabled on the platform.
  WI_OPERATION_METHOD(OstrixServiceInstancePut)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::ostrix_service_instances

#pragma once
// The operation client of the broker's service instances.

#include <memory>
#include <optional>

#include "client/operation/client_base.h"
#include "client/service_instances/service_instance_deprovision_parameters.h"
#include "client/service_instances/service_instance_deprovision_responses.h"
#include "client/service_instances/service_instance_get_parameters.h"
#include "client/service_instances/service_instance_get_responses.h"
#include "client/service_instances/service_instance_last_operation_get_parameters.h"
#include "client/service_instances/service_instance_last_operation_get_responses.h"
#include "client/service_instances/service_instance_provision_parameters.h"
#include "client/service_instances/service_instance_provision_responses.h"
#include "client/service_instances/service_instance_update_parameters.h"
#include "client/service_instances/service_instance_update_responses.h"

namespace wi::client::service_instances {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // Provisions a service instance: 200 or 201 when done, 202 when it goes on after the reply.
  WI_OPERATION_METHOD(ServiceInstanceProvision)
  // Changes a service instance: 200 when done, 202 when it goes on after the reply.
  WI_OPERATION_METHOD(ServiceInstanceUpdate)
  // Deprovisions a service instance: 200 when done, 202 when it goes on after the reply.
  WI_OPERATION_METHOD(ServiceInstanceDeprovision)
  // Reads a service instance.
  WI_OPERATION_METHOD(ServiceInstanceGet)
  // Reads the state of the last operation on a service instance.
  WI_OPERATION_METHOD(ServiceInstanceLastOperationGet)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::service_instances

#pragma once
// The operation client of the bindings of the broker's service instances.

#include <memory>
#include <optional>

#include "client/operation/client_base.h"
#include "client/service_bindings/service_binding_binding_parameters.h"
#include "client/service_bindings/service_binding_binding_responses.h"
#include "client/service_bindings/service_binding_get_parameters.h"
#include "client/service_bindings/service_binding_get_responses.h"
#include "client/service_bindings/service_binding_last_operation_get_parameters.h"
#include "client/service_bindings/service_binding_last_operation_get_responses.h"
#include "client/service_bindings/service_binding_unbinding_parameters.h"
#include "client/service_bindings/service_binding_unbinding_responses.h"

namespace wi::client::service_bindings {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // Binds a service instance: 200 or 201 when done, 202 when it goes on after the reply.
  WI_OPERATION_METHOD(ServiceBindingBinding)
  // Reads a binding.
  WI_OPERATION_METHOD(ServiceBindingGet)
  // Reads the state of the last operation on a binding.
  WI_OPERATION_METHOD(ServiceBindingLastOperationGet)
  // Removes a binding: 200 when done, 202 when it goes on after the reply.
  WI_OPERATION_METHOD(ServiceBindingUnbinding)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::service_bindings

#pragma once
// The operation client of the broker's OpenStack sites.

#include <memory>
#include <optional>

#include "client/open_stacks/service_broker_openstacks_get_parameters.h"
#include "client/open_stacks/service_broker_openstacks_get_responses.h"
#include "client/open_stacks/service_broker_openstacks_post_parameters.h"
#include "client/open_stacks/service_broker_openstacks_post_responses.h"
#include "client/operation/client_base.h"

namespace wi::client::open_stacks {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // Lists the OpenStack sites.
  WI_OPERATION_METHOD(ServiceBrokerOpenstacksGet)
  // Registers an OpenStack site: 200 or 201.
  WI_OPERATION_METHOD(ServiceBrokerOpenstacksPost)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::open_stacks

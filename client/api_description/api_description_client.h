#pragma once
// The operation client of the service's API description.

#include <memory>
#include <optional>

#include "client/api_description/service_broker_api_document_parameters.h"
#include "client/api_description/service_broker_api_document_responses.h"
#include "client/operation/client_base.h"

namespace wi::client::api_description {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // Reads the service's API description document; sent without authorisation.
  WI_OPERATION_METHOD_WITHOUT_AUTH(ServiceBrokerSwaggerspec)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::api_description

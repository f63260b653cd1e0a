#pragma once
// The operation client of the broker's catalogue of services.

#include <memory>
#include <optional>

#include "client/catalog/catalog_get_parameters.h"
#include "client/catalog/catalog_get_responses.h"
#include "client/operation/client_base.h"

namespace wi::client::catalog {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // Reads the broker's catalogue of services.
  WI_OPERATION_METHOD(CatalogGet)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::catalog

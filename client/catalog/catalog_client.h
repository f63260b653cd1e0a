#pragma once
// The operation client of the API tag's operations.

#include <memory>

#include "client/operation/client_base.h"

namespace wi::client::catalog {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::catalog

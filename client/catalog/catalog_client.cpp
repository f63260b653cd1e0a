#include "client/catalog/catalog_client.h"

namespace wi::client::catalog {

std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace wi::client::catalog

#include "client/authentication/authentication_client.h"

namespace wi::client::authentication {

std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace wi::client::authentication

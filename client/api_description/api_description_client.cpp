#include "client/api_description/api_description_client.h"

namespace wi::client::api_description {

std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace wi::client::api_description

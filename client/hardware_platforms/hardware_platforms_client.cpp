#include "client/hardware_platforms/hardware_platforms_client.h"

namespace wi::client::hardware_platforms {

std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace wi::client::hardware_platforms

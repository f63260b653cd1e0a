/*
 * Builds the client as a shared object that takes over the transport and format registry.
 */
#include "client/open_stacks/open_stacks_client.h"

namespace wi::client::open_stacks {

std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace wi::client::open_stacks

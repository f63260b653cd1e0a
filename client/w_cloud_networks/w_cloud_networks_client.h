#pragma once
// The operation client of the w_cloud_networks API tag: the networks of one cloud instance.

#include <memory>
#include <optional>

#include "client/operation/client_base.h"
#include "client/w_cloud_networks/wcloud_networks_delete_parameters.h"
#include "client/w_cloud_networks/wcloud_networks_delete_responses.h"
#include "client/w_cloud_networks/wcloud_networks_get_parameters.h"
#include "client/w_cloud_networks/wcloud_networks_get_responses.h"
#include "client/w_cloud_networks/wcloud_networks_getall_parameters.h"
#include "client/w_cloud_networks/wcloud_networks_getall_responses.h"
#include "client/w_cloud_networks/wcloud_networks_post_parameters.h"
#include "client/w_cloud_networks/wcloud_networks_post_responses.h"
#include "client/w_cloud_networks/wcloud_networks_put_parameters.h"
#include "client/w_cloud_networks/wcloud_networks_put_responses.h"

namespace wi::client::w_cloud_networks {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // Deletes a network.
  WI_OPERATION_METHOD(WcloudNetworksDelete)
  // Reads one network.
  WI_OPERATION_METHOD(WcloudNetworksGet)
  // Lists the networks of a cloud instance.
  WI_OPERATION_METHOD(WcloudNetworksGetall)
  // Creates a network: 200 when one of that name exists already, 201 for a new one.
  WI_OPERATION_METHOD(WcloudNetworksPost)
  // Changes a network.
  WI_OPERATION_METHOD(WcloudNetworksPut)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::w_cloud_networks

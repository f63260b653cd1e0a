#pragma once
// The operation client of cloud instances.

#include <memory>
#include <optional>

#include "client/operation/client_base.h"
#include "client/w_cloud_instances/wcloud_cloudinstances_delete_parameters.h"
#include "client/w_cloud_instances/wcloud_cloudinstances_delete_responses.h"
#include "client/w_cloud_instances/wcloud_cloudinstances_get_parameters.h"
#include "client/w_cloud_instances/wcloud_cloudinstances_get_responses.h"
#include "client/w_cloud_instances/wcloud_cloudinstances_post_parameters.h"
#include "client/w_cloud_instances/wcloud_cloudinstances_post_responses.h"
#include "client/w_cloud_instances/wcloud_cloudinstances_put_parameters.h"
#include "client/w_cloud_instances/wcloud_cloudinstances_put_responses.h"

namespace wi::client::w_cloud_instances {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // Deletes a cloud instance.
  WI_OPERATION_METHOD(WcloudCloudinstancesDelete)
  // Reads a cloud instance.
  WI_OPERATION_METHOD(WcloudCloudinstancesGet)
  // Creates a cloud instance: 200 or 201.
  WI_OPERATION_METHOD(WcloudCloudinstancesPost)
  // Changes a cloud instance.
  WI_OPERATION_METHOD(WcloudCloudinstancesPut)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::w_cloud_instances

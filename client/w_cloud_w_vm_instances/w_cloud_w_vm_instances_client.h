#pragma once
// The operation client of the w_cloud_w_vm_instances API tag.

#include <memory>
#include <optional>

#include "client/operation/client_base.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_action_post_parameters.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_action_post_responses.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_console_post_parameters.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_console_post_responses.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_delete_parameters.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_delete_responses.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_get_parameters.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_get_responses.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_getall_parameters.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_getall_responses.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_password_put_parameters.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_password_put_responses.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_post_parameters.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_post_responses.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_put_parameters.h"
#include "client/w_cloud_w_vm_instances/wcloud_wvminstances_put_responses.h"

namespace wi::client::w_cloud_w_vm_instances {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // Starts, stops or reboots a server instance.
  Result<std::shared_ptr<WcloudWvminstancesActionPostOK>> WcloudWvminstancesActionPost(
      std::optional<WcloudWvminstancesActionPostParams> params, operation::AuthInfo authInfo) const;
  // Opens the console of a server instance; sent without a body.
  Result<std::shared_ptr<WcloudWvminstancesConsolePostCreated>> WcloudWvminstancesConsolePost(
      std::optional<WcloudWvminstancesConsolePostParams> params, operation::AuthInfo authInfo) const;
  // Deletes a server instance.
  Result<std::shared_ptr<WcloudWvminstancesDeleteOK>> WcloudWvminstancesDelete(
      std::optional<WcloudWvminstancesDeleteParams> params, operation::AuthInfo authInfo) const;
  // Reads one server instance.
  Result<std::shared_ptr<WcloudWvminstancesGetOK>> WcloudWvminstancesGet(
      std::optional<WcloudWvminstancesGetParams> params, operation::AuthInfo authInfo) const;
  // Lists the server instances of a cloud instance.
  Result<std::shared_ptr<WcloudWvminstancesGetallOK>> WcloudWvminstancesGetall(
      std::optional<WcloudWvminstancesGetallParams> params, operation::AuthInfo authInfo) const;
  // Sets the password of a server instance.
  Result<std::shared_ptr<WcloudWvminstancesPasswordPutOK>> WcloudWvminstancesPasswordPut(
      std::optional<WcloudWvminstancesPasswordPutParams> params, operation::AuthInfo authInfo) const;
  // Creates a server instance: 200 when one of that name exists already, 201 for a new one.
  operation::Returns<WcloudWvminstancesPostOK, WcloudWvminstancesPostCreated> WcloudWvminstancesPost(
      std::optional<WcloudWvminstancesPostParams> params, operation::AuthInfo authInfo) const;
  // Changes a server instance.
  Result<std::shared_ptr<WcloudWvminstancesPutAccepted>> WcloudWvminstancesPut(
      std::optional<WcloudWvminstancesPutParams> params, operation::AuthInfo authInfo) const;
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::w_cloud_w_vm_instances

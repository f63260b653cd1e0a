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
  WI_OPERATION_METHOD(WcloudWvminstancesActionPost)
  // Opens the console of a server instance; sent without a body.
  WI_OPERATION_METHOD(WcloudWvminstancesConsolePost)
  // Deletes a server instance.
  WI_OPERATION_METHOD(WcloudWvminstancesDelete)
  // Reads one server instance.
  WI_OPERATION_METHOD(WcloudWvminstancesGet)
  // Lists the server instances of a cloud instance.
  WI_OPERATION_METHOD(WcloudWvminstancesGetall)
  // Sets the password of a server instance.
  WI_OPERATION_METHOD(WcloudWvminstancesPasswordPut)
  // Creates a server instance: 200 when one of that name exists already, 201 for a new one.
  WI_OPERATION_METHOD(WcloudWvminstancesPost)
  // Changes a server instance.
  WI_OPERATION_METHOD(WcloudWvminstancesPut)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::w_cloud_w_vm_instances

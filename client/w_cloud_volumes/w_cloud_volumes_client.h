#pragma once
// The operation client of the w_cloud_volumes API tag: the data volumes of a
// cloud instance and their attachment to server instances.

#include <memory>
#include <optional>

#include "client/operation/client_base.h"
#include "client/w_cloud_volumes/wcloud_cloudinstances_volumes_delete_parameters.h"
#include "client/w_cloud_volumes/wcloud_cloudinstances_volumes_delete_responses.h"
#include "client/w_cloud_volumes/wcloud_cloudinstances_volumes_get_parameters.h"
#include "client/w_cloud_volumes/wcloud_cloudinstances_volumes_get_responses.h"
#include "client/w_cloud_volumes/wcloud_cloudinstances_volumes_getall_parameters.h"
#include "client/w_cloud_volumes/wcloud_cloudinstances_volumes_getall_responses.h"
#include "client/w_cloud_volumes/wcloud_cloudinstances_volumes_post_parameters.h"
#include "client/w_cloud_volumes/wcloud_cloudinstances_volumes_post_responses.h"
#include "client/w_cloud_volumes/wcloud_cloudinstances_volumes_put_parameters.h"
#include "client/w_cloud_volumes/wcloud_cloudinstances_volumes_put_responses.h"
#include "client/w_cloud_volumes/wcloud_wvminstances_volumes_delete_parameters.h"
#include "client/w_cloud_volumes/wcloud_wvminstances_volumes_delete_responses.h"
#include "client/w_cloud_volumes/wcloud_wvminstances_volumes_get_parameters.h"
#include "client/w_cloud_volumes/wcloud_wvminstances_volumes_get_responses.h"
#include "client/w_cloud_volumes/wcloud_wvminstances_volumes_getall_parameters.h"
#include "client/w_cloud_volumes/wcloud_wvminstances_volumes_getall_responses.h"
#include "client/w_cloud_volumes/wcloud_wvminstances_volumes_post_parameters.h"
#include "client/w_cloud_volumes/wcloud_wvminstances_volumes_post_responses.h"

namespace wi::client::w_cloud_volumes {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // Deletes a data volume of a cloud instance.
  WI_OPERATION_METHOD(WcloudCloudinstancesVolumesDelete)
  // Reads one data volume of a cloud instance.
  WI_OPERATION_METHOD(WcloudCloudinstancesVolumesGet)
  // Lists the data volumes of a cloud instance.
  WI_OPERATION_METHOD(WcloudCloudinstancesVolumesGetall)
  // Creates a data volume; the only success is 202 with the new volume.
  WI_OPERATION_METHOD(WcloudCloudinstancesVolumesPost)
  // Changes a data volume.
  WI_OPERATION_METHOD(WcloudCloudinstancesVolumesPut)
  // Detaches a volume from a server instance; the only success is 202.
  WI_OPERATION_METHOD(WcloudWvminstancesVolumesDelete)
  // Reads one volume attached to a server instance.
  WI_OPERATION_METHOD(WcloudWvminstancesVolumesGet)
  // Lists the volumes attached to a server instance.
  WI_OPERATION_METHOD(WcloudWvminstancesVolumesGetall)
  // Attaches a volume to a server instance; the only success is 200.
  WI_OPERATION_METHOD(WcloudWvminstancesVolumesPost)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::w_cloud_volumes

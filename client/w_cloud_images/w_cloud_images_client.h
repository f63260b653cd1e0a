#pragma once
// The operation client of the w_cloud_images API tag: the images of a cloud
// instance and the regional image catalogue.

#include <memory>
#include <optional>

#include "client/operation/client_base.h"
#include "client/w_cloud_images/wcloud_cloudinstances_images_delete_parameters.h"
#include "client/w_cloud_images/wcloud_cloudinstances_images_delete_responses.h"
#include "client/w_cloud_images/wcloud_cloudinstances_images_get_parameters.h"
#include "client/w_cloud_images/wcloud_cloudinstances_images_get_responses.h"
#include "client/w_cloud_images/wcloud_cloudinstances_images_getall_parameters.h"
#include "client/w_cloud_images/wcloud_cloudinstances_images_getall_responses.h"
#include "client/w_cloud_images/wcloud_cloudinstances_images_post_parameters.h"
#include "client/w_cloud_images/wcloud_cloudinstances_images_post_responses.h"
#include "client/w_cloud_images/wcloud_images_get_parameters.h"
#include "client/w_cloud_images/wcloud_images_get_responses.h"
#include "client/w_cloud_images/wcloud_images_getall_parameters.h"
#include "client/w_cloud_images/wcloud_images_getall_responses.h"

namespace wi::client::w_cloud_images {

class Client final : public operation::ClientBase {
 public:
  using ClientBase::ClientBase;

  // Deletes an image of a cloud instance.
  WI_OPERATION_METHOD(WcloudCloudinstancesImagesDelete)
  // Reads one image of a cloud instance.
  WI_OPERATION_METHOD(WcloudCloudinstancesImagesGet)
  // Lists the images of a cloud instance.
  WI_OPERATION_METHOD(WcloudCloudinstancesImagesGetall)
  // Copies an image of the regional catalogue into a cloud instance: 200 when
  // it is there already, 201 for a new copy.
  WI_OPERATION_METHOD(WcloudCloudinstancesImagesPost)
  // Reads one image of the regional catalogue.
  WI_OPERATION_METHOD(WcloudImagesGet)
  // Lists the regional image catalogue.
  WI_OPERATION_METHOD(WcloudImagesGetall)
};

// A client on the transport and the format registry.
std::shared_ptr<Client> New(operation::Transport transport, platform::openapi::Formats formats);

}  // namespace wi::client::w_cloud_images

#pragma once
// Every model of the service's API, in one list. The allowed-value set-up,
// the model fuzz harness and the round-trip test go over this list, so a new
// model is added here once and is then covered by all three.

#include "models/cloud_instance_reference.h"
#include "models/create_data_volume.h"
#include "models/create_image.h"
#include "models/error.h"
#include "models/image.h"
#include "models/image_reference.h"
#include "models/image_specifications.h"
#include "models/images.h"
#include "models/ip_address_range.h"
#include "models/network.h"
#include "models/network_create.h"
#include "models/network_reference.h"
#include "models/network_update.h"
#include "models/networks.h"
#include "models/ssh_key.h"
#include "models/ssh_keys.h"
#include "models/tenant.h"
#include "models/tenant_create.h"
#include "models/tenant_update.h"
#include "models/update_volume.h"
#include "models/volume.h"
#include "models/volume_reference.h"
#include "models/volumes.h"
#include "models/wvm_instance.h"
#include "models/wvm_instance_action.h"
#include "models/wvm_instance_address.h"
#include "models/wvm_instance_console.h"
#include "models/wvm_instance_create.h"
#include "models/wvm_instance_fault.h"
#include "models/wvm_instance_password.h"
#include "models/wvm_instance_reference.h"
#include "models/wvm_instance_update.h"
#include "models/wvm_instance_update_response.h"
#include "models/wvm_instances.h"
#include "platform/meta/type_list.h"

namespace wi::models {

using AllModels = platform::meta::TypeList<
    // server instances
    WVMInstance, WVMInstances, WVMInstanceAddress, WVMInstanceFault, WVMInstanceReference, WVMInstanceCreate,
    WVMInstanceUpdate, WVMInstanceUpdateResponse, WVMInstanceAction, WVMInstanceConsole, WVMInstancePassword,
    // images
    Image, ImageSpecifications, ImageReference, Images, CreateImage,
    // tenants and SSH keys
    CloudInstanceReference, Tenant, TenantCreate, TenantUpdate, SSHKey, SSHKeys,
    // volumes
    Volume, Volumes, VolumeReference, CreateDataVolume, UpdateVolume,
    // networks
    Network, NetworkReference, Networks, NetworkCreate, NetworkUpdate, IPAddressRange,
    // errors
    Error>;

}  // namespace wi::models

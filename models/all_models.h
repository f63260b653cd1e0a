#pragma once
// Every model of the service's API, in one list. The allowed-value set-up,
// the model fuzz harness and the round-trip test go over this list, so a new
// model is added here once and is then covered by all three.

#include "models/access_token.h"
#include "models/async_operation.h"
#include "models/catalog.h"
#include "models/cloud_instance.h"
#include "models/cloud_instance_create.h"
#include "models/cloud_instance_reference.h"
#include "models/cloud_instance_update.h"
#include "models/create_data_volume.h"
#include "models/create_image.h"
#include "models/dashboard_client.h"
#include "models/error.h"
#include "models/hardware_platform.h"
#include "models/health.h"
#include "models/image.h"
#include "models/image_properties.h"
#include "models/image_reference.h"
#include "models/images.h"
#include "models/ip_address_range.h"
#include "models/last_operation_resource.h"
#include "models/network.h"
#include "models/network_create.h"
#include "models/network_reference.h"
#include "models/network_update.h"
#include "models/networks.h"
#include "models/open_stack.h"
#include "models/open_stack_create.h"
#include "models/open_stacks.h"
#include "models/plan.h"
#include "models/schema_parameters.h"
#include "models/schemas_object.h"
#include "models/service.h"
#include "models/service_binding.h"
#include "models/service_binding_request.h"
#include "models/service_binding_resource.h"
#include "models/service_binding_resource_object.h"
#include "models/service_binding_schema_object.h"
#include "models/service_binding_volume_mount.h"
#include "models/service_binding_volume_mount_device.h"
#include "models/service_instance.h"
#include "models/service_instance_async_operation.h"
#include "models/service_instance_previous_values.h"
#include "models/service_instance_provision.h"
#include "models/service_instance_provision_request.h"
#include "models/service_instance_request.h"
#include "models/service_instance_resource.h"
#include "models/service_instance_schema_object.h"
#include "models/service_instance_update_request.h"
#include "models/ssh_key.h"
#include "models/ssh_keys.h"
#include "models/tenant.h"
#include "models/tenant_create.h"
#include "models/tenant_update.h"
#include "models/token.h"
#include "models/update_volume.h"
#include "models/user_info.h"
#include "models/version.h"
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
    // cloud instances, OpenStack sites and hardware platforms
    CloudInstance, CloudInstanceCreate, CloudInstanceUpdate, OpenStack, OpenStackCreate, OpenStacks, HardwarePlatform,
    // the broker's catalogue
    Catalog, Service, Plan, SchemasObject, ServiceBindingSchemaObject, ServiceInstanceSchemaObject, SchemaParameters,
    DashboardClient,
    // service instances and bindings
    ServiceInstanceProvisionRequest, ServiceInstanceProvision, ServiceInstanceAsyncOperation,
    ServiceInstanceUpdateRequest, ServiceInstancePreviousValues, ServiceInstanceResource, AsyncOperation,
    LastOperationResource, ServiceBindingRequest, ServiceBindingResourceObject, ServiceBinding, ServiceBindingResource,
    ServiceBindingVolumeMount, ServiceBindingVolumeMountDevice, ServiceInstanceRequest, ServiceInstance,
    // broker sign-in, health and version
    AccessToken, Token, UserInfo, Health, Version,
    // errors
    Error>;

}  // namespace wi::models

/*
 * Maps the device of a volume mount to its JSON keys: volume_id is required, while mount_config
 * may be absent and then has no key.
 */
#include "models/service_binding_volume_mount_device.h"

#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceBindingVolumeMountDevice>& ModelTableOf(const ServiceBindingVolumeMountDevice*) {
  static const ModelTable<ServiceBindingVolumeMountDevice> table{
      "ServiceBindingVolumeMountDevice",
      {
          Field<&ServiceBindingVolumeMountDevice::MountConfig, Rule::OStar>("MountConfig", "mount_config"),
          Field<&ServiceBindingVolumeMountDevice::VolumeID, Rule::R>("VolumeID", "volume_id"),
      }};
  return table;
}

}  // namespace wi::models

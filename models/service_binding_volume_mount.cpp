/*
 * Maps a volume mount to its JSON keys, all required, with device_type and mode limited to fixed
 * values.
 */
#include "models/service_binding_volume_mount.h"

#include "models/allowed_value_tables.h"
#include "models/field_codec.h"

namespace wi::models {

const ModelTable<ServiceBindingVolumeMount>& ModelTableOf(const ServiceBindingVolumeMount*) {
  // Presence and value are separate checks: an unset Mode is reported as required, while a set
  // one, even an empty text, is compared with its table.
  static const ModelTable<ServiceBindingVolumeMount> table{
      "ServiceBindingVolumeMount",
      {
          Field<&ServiceBindingVolumeMount::ContainerDir, Rule::R>("ContainerDir", "container_dir"),
          Field<&ServiceBindingVolumeMount::Device, Rule::R>("Device", "device"),
          Field<&ServiceBindingVolumeMount::DeviceType, Rule::R>("DeviceType", "device_type")
              .Allowed(kDeviceTypeValues),
          Field<&ServiceBindingVolumeMount::Driver, Rule::R>("Driver", "driver"),
          Field<&ServiceBindingVolumeMount::Mode, Rule::R>("Mode", "mode").Allowed(kModeValues),
      }};
  return table;
}

}  // namespace wi::models

/*
 * Holds one volume mount; each field is optional in C++ although required in JSON, so that
 * validation can name what is missing.
 */
#pragma once
// ServiceBindingVolumeMount: one volume mount of a binding.

#include <optional>
#include <string>

#include "models/model_table.h"
#include "models/service_binding_volume_mount_device.h"

namespace wi::models {

struct ServiceBindingVolumeMount {
  std::optional<std::string> ContainerDir{};
  // Absent is not the same as an empty device, which still counts as present.
  std::optional<models::ServiceBindingVolumeMountDevice> Device{};
  std::optional<std::string> DeviceType{};
  std::optional<std::string> Driver{};
  std::optional<std::string> Mode{};
};

const ModelTable<ServiceBindingVolumeMount>& ModelTableOf(const ServiceBindingVolumeMount*);

}  // namespace wi::models

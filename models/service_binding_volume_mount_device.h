#pragma once
// ServiceBindingVolumeMountDevice: the device of a volume mount.

#include <optional>
#include <string>

#include "models/free_value.h"
#include "models/model_table.h"

namespace wi::models {

struct ServiceBindingVolumeMountDevice {
  models::Object MountConfig{};
  std::optional<std::string> VolumeID{};
};

const ModelTable<ServiceBindingVolumeMountDevice>& ModelTableOf(const ServiceBindingVolumeMountDevice*);

}  // namespace wi::models

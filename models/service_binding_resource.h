/*
 * Holds a binding as it is read back, including the parameters that ServiceBinding does not carry.
 */
#pragma once
// ServiceBindingResource: a binding as the binding read returns it.

#include <optional>
#include <string>
#include <vector>

#include "models/free_value.h"
#include "models/model_table.h"
#include "models/service_binding_volume_mount.h"

namespace wi::models {

struct ServiceBindingResource {
  models::Object Credentials{};
  models::Object Parameters{};
  std::string RouteServiceURL{};
  std::string SyslogDrainURL{};
  // Unset is written as null and an empty list as [], so the two stay distinct.
  std::optional<std::vector<std::optional<models::ServiceBindingVolumeMount>>> VolumeMounts{};
};

const ModelTable<ServiceBindingResource>& ModelTableOf(const ServiceBindingResource*);

}  // namespace wi::models

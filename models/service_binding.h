/*
 * Holds the outcome of a bind, whose parts may all be missing.
 */
#pragma once
// ServiceBinding: the reply to a finished bind.

#include <optional>
#include <string>
#include <vector>

#include "models/free_value.h"
#include "models/model_table.h"
#include "models/service_binding_volume_mount.h"

namespace wi::models {

struct ServiceBinding {
  models::Object Credentials{};
  // Plain text, so an empty URL and one never given cannot be told apart.
  std::string RouteServiceURL{};
  std::string SyslogDrainURL{};
  std::optional<std::vector<std::optional<models::ServiceBindingVolumeMount>>> VolumeMounts{};
};

const ModelTable<ServiceBinding>& ModelTableOf(const ServiceBinding*);

}  // namespace wi::models

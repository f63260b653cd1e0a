#pragma once
// ServiceInstanceRequest: the body that sets whether a service instance is enabled on the
// platform. Its key is "enabled"; the platform's reply says "enable".

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct ServiceInstanceRequest {
  std::optional<bool> Enabled{};
  std::string InitiatorID{};
  std::string ReasonCode{};
};

const ModelTable<ServiceInstanceRequest>& ModelTableOf(const ServiceInstanceRequest*);

}  // namespace wi::models

#pragma once
// ServiceInstanceProvision: the reply to a finished provision.

#include <string>

#include "models/model_table.h"

namespace wi::models {

struct ServiceInstanceProvision {
  std::string DashboardURL{};
};

const ModelTable<ServiceInstanceProvision>& ModelTableOf(const ServiceInstanceProvision*);

}  // namespace wi::models

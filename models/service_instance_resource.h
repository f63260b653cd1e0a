#pragma once
// ServiceInstanceResource: a service instance as the instance read returns it.

#include <string>

#include "models/free_value.h"
#include "models/model_table.h"

namespace wi::models {

struct ServiceInstanceResource {
  std::string DashboardURL{};
  models::Object Parameters{};
  std::string PlanID{};
  std::string ServiceID{};
};

const ModelTable<ServiceInstanceResource>& ModelTableOf(const ServiceInstanceResource*);

}  // namespace wi::models

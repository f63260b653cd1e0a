#pragma once
// ServiceInstancePreviousValues: the values a service instance had before an update.

#include <string>

#include "models/model_table.h"

namespace wi::models {

struct ServiceInstancePreviousValues {
  std::string OrganizationID{};
  std::string PlanID{};
  std::string ServiceID{};
  std::string SpaceID{};
};

const ModelTable<ServiceInstancePreviousValues>& ModelTableOf(const ServiceInstancePreviousValues*);

}  // namespace wi::models

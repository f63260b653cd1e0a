#pragma once
// ServiceInstanceUpdateRequest: the body that changes a service instance; an empty plan_id is left out.

#include <optional>
#include <string>

#include "models/free_value.h"
#include "models/model_table.h"
#include "models/service_instance_previous_values.h"

namespace wi::models {

struct ServiceInstanceUpdateRequest {
  models::Context Context{};
  models::Object Parameters{};
  std::string PlanID{};
  std::optional<models::ServiceInstancePreviousValues> PreviousValues{};
  std::optional<std::string> ServiceID{};
};

const ModelTable<ServiceInstanceUpdateRequest>& ModelTableOf(const ServiceInstanceUpdateRequest*);

}  // namespace wi::models

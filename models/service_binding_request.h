/*
 * Holds a bind request, with its free-form parts kept beside the typed ones.
 */
#pragma once
// ServiceBindingRequest: the body that creates a binding.

#include <optional>
#include <string>

#include "models/free_value.h"
#include "models/model_table.h"
#include "models/service_binding_resource_object.h"

namespace wi::models {

struct ServiceBindingRequest {
  std::string AppGUID{};
  std::optional<models::ServiceBindingResourceObject> BindResource{};
  models::Context Context{};
  models::Object Parameters{};
  // Optional, so that a missing plan differs from an empty text: the required rule looks at
  // presence.
  std::optional<std::string> PlanID{};
  std::optional<std::string> ServiceID{};
};

const ModelTable<ServiceBindingRequest>& ModelTableOf(const ServiceBindingRequest*);

}  // namespace wi::models

/*
 * Declares the provision body as a plain aggregate, together with the accessor for the table of
 * its keys.
 */
#pragma once
// ServiceInstanceProvisionRequest: the body that provisions a service instance.

#include <optional>
#include <string>

#include "models/free_value.h"
#include "models/model_table.h"

namespace wi::models {

struct ServiceInstanceProvisionRequest {
  models::Context Context{};
  std::string OrganizationGUID{};
  models::Object Parameters{};
  // Optional so that an empty id, written as "", stays distinct from an unset one, written as
  // null.
  std::optional<std::string> PlanID{};
  std::optional<std::string> ServiceID{};
  std::string SpaceGUID{};
};

const ModelTable<ServiceInstanceProvisionRequest>& ModelTableOf(const ServiceInstanceProvisionRequest*);

}  // namespace wi::models

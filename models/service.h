/*
 * Holds one catalogue service, with field types chosen to fit the presence rules in its table:
 * optional where absence matters, plain bool where false and absent are the same.
 */
#pragma once
// Service: one service of the broker's catalogue. Its bindable is written also when false.

#include <optional>
#include <string>
#include <vector>

#include "models/dashboard_client.h"
#include "models/free_value.h"
#include "models/model_table.h"
#include "models/plan.h"

namespace wi::models {

struct Service {
  // Optional so that validation can tell an unset flag from false.
  std::optional<bool> Bindable{};
  std::optional<models::DashboardClient> DashboardClient{};
  std::optional<std::string> Description{};
  bool IamCompatible{};
  std::optional<std::string> ID{};
  models::Metadata Metadata{};
  std::optional<std::string> Name{};
  bool PlanUpdateable{};
  // Each entry is optional as well, which leaves room for a null in the JSON list.
  std::optional<std::vector<std::optional<models::Plan>>> Plans{};
  bool Provisionable{};
  bool RcCompatible{};
  std::optional<std::vector<std::string>> Requires{};
  std::optional<std::vector<std::string>> Tags{};
  bool UniqueAPIKey{};
};

const ModelTable<Service>& ModelTableOf(const Service*);

}  // namespace wi::models

#pragma once
// CloudInstanceCreate: the body that creates a cloud instance.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct CloudInstanceCreate {
  std::optional<double> Memory{};
  std::optional<double> Processors{};
  std::optional<std::string> Region{};
  std::optional<std::string> TenantID{};
};

const ModelTable<CloudInstanceCreate>& ModelTableOf(const CloudInstanceCreate*);

}  // namespace wi::models

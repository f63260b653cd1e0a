#pragma once
// CloudInstanceReference: one cloud instance of a tenant.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct CloudInstanceReference {
  std::optional<std::string> CloudInstanceID{};
  std::optional<std::string> Href{};
  std::optional<std::string> Region{};
};

const ModelTable<CloudInstanceReference>& ModelTableOf(const CloudInstanceReference*);

}  // namespace wi::models

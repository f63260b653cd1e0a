#pragma once
// Health: the broker's health.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct Health {
  std::optional<std::string> Status{};
};

const ModelTable<Health>& ModelTableOf(const Health*);

}  // namespace wi::models

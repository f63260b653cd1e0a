#pragma once
// Catalog: the broker's catalogue of services.

#include <optional>
#include <vector>

#include "models/model_table.h"
#include "models/service.h"

namespace wi::models {

struct Catalog {
  std::optional<std::vector<std::optional<models::Service>>> Services{};
};

const ModelTable<Catalog>& ModelTableOf(const Catalog*);

}  // namespace wi::models

#pragma once
// UpdateVolume: request body to change a data volume; what is absent (or a
// size of 0) is left out, so the service keeps its value.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct UpdateVolume {
  std::optional<std::string> Name{};
  std::optional<bool> Shareable{};
  double Size{};
};

const ModelTable<UpdateVolume>& ModelTableOf(const UpdateVolume*);

}  // namespace wi::models

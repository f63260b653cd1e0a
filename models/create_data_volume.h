#pragma once
// CreateDataVolume: request body to create a data volume.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct CreateDataVolume {
  std::optional<std::string> DiskType{};
  std::optional<std::string> Name{};
  std::optional<bool> Shareable{};
  std::optional<double> Size{};
};

const ModelTable<CreateDataVolume>& ModelTableOf(const CreateDataVolume*);

}  // namespace wi::models

#pragma once
// VolumeReference: one entry of a volume list.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct VolumeReference {
  std::optional<std::string> Href{};
  std::optional<std::string> Name{};
  std::optional<std::string> VolumeID{};
};

const ModelTable<VolumeReference>& ModelTableOf(const VolumeReference*);

}  // namespace wi::models

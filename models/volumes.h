#pragma once
// Volumes: the volume list reply, of a cloud instance and of a server instance alike.

#include <optional>
#include <vector>

#include "models/model_table.h"
#include "models/volume_reference.h"

namespace wi::models {

struct Volumes {
  std::optional<std::vector<std::optional<VolumeReference>>> Volumes{};
};

const ModelTable<Volumes>& ModelTableOf(const Volumes*);

}  // namespace wi::models

#pragma once
// Images: the image list reply of a cloud instance and of the regional catalogue.

#include <optional>
#include <vector>

#include "models/image_reference.h"
#include "models/model_table.h"

namespace wi::models {

struct Images {
  std::optional<std::vector<std::optional<ImageReference>>> Images{};
};

const ModelTable<Images>& ModelTableOf(const Images*);

}  // namespace wi::models

#pragma once
// ImageReference: one entry of an image list.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct ImageReference {
  std::optional<std::string> Href{};
  std::optional<std::string> ImageID{};
  std::optional<std::string> Name{};
};

const ModelTable<ImageReference>& ModelTableOf(const ImageReference*);

}  // namespace wi::models

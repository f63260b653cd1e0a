#pragma once
// CreateImage: request body to copy an image of the regional catalogue into a cloud instance.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct CreateImage {
  std::optional<std::string> ImageID{};
  std::optional<std::string> Source{};
};

const ModelTable<CreateImage>& ModelTableOf(const CreateImage*);

}  // namespace wi::models

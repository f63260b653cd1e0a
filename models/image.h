#pragma once
// Image: one boot image of a cloud instance or of the regional catalogue.

#include <optional>
#include <string>

#include "models/date_time_value.h"
#include "models/image_properties.h"
#include "models/model_table.h"

namespace wi::models {

struct Image {
  std::optional<DateTimeValue> CreationDate{};
  std::string Description{};
  std::optional<std::string> ImageID{};
  std::optional<DateTimeValue> LastUpdateDate{};
  std::optional<std::string> Name{};
  std::optional<double> Size{};
  std::optional<ImageSpecifications> Specifications{};
  std::string State{};
};

const ModelTable<Image>& ModelTableOf(const Image*);

}  // namespace wi::models

#pragma once
// Volume: one data volume of a cloud instance, as the service reports it.

#include <optional>
#include <string>

#include "models/date_time_value.h"
#include "models/model_table.h"

namespace wi::models {

struct Volume {
  std::optional<DateTimeValue> CreationDate{};
  std::string DiskType{};
  std::optional<DateTimeValue> LastUpdateDate{};
  std::optional<std::string> Name{};
  std::optional<bool> Shareable{};
  std::optional<double> Size{};
  std::string State{};
  std::optional<std::string> VolumeID{};
};

const ModelTable<Volume>& ModelTableOf(const Volume*);

}  // namespace wi::models

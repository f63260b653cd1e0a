#pragma once
// HardwarePlatform: one hardware platform. The service's key for the description is "descrition";
// a member "description" is not read.

#include <string>

#include "models/model_table.h"

namespace wi::models {

struct HardwarePlatform {
  std::string Descrition{};
  double Memory{};
  double ProcessorMemoryRatio{};
  double Processors{};
  double SharedProcessorStep{};
  std::string Type{};
};

const ModelTable<HardwarePlatform>& ModelTableOf(const HardwarePlatform*);

}  // namespace wi::models

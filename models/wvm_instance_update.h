#pragma once
// WVMInstanceUpdate: request body to change a server instance; only non-empty, non-zero values are sent.

#include <string>

#include "models/model_table.h"

namespace wi::models {

struct WVMInstanceUpdate {
  double Memory{};
  std::string ProcType{};
  double Processors{};
  std::string ServerName{};
};

const ModelTable<WVMInstanceUpdate>& ModelTableOf(const WVMInstanceUpdate*);

}  // namespace wi::models

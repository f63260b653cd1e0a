#pragma once
// WVMInstanceUpdateResponse: the reply to a server-instance change.

#include <string>

#include "models/model_table.h"

namespace wi::models {

struct WVMInstanceUpdateResponse {
  double Memory{};
  std::string ProcType{};
  double Processors{};
  std::string ServerName{};
  std::string StatusURL{};
};

const ModelTable<WVMInstanceUpdateResponse>& ModelTableOf(const WVMInstanceUpdateResponse*);

}  // namespace wi::models

#pragma once
// CloudInstanceUpdate: the body that changes a cloud instance; a value of 0 cannot be sent.

#include "models/model_table.h"

namespace wi::models {

struct CloudInstanceUpdate {
  double Memory{};
  double Processors{};
};

const ModelTable<CloudInstanceUpdate>& ModelTableOf(const CloudInstanceUpdate*);

}  // namespace wi::models

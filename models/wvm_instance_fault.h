#pragma once
// WVMInstanceFault: the fault of a server instance.

#include <string>

#include "models/date_time_value.h"
#include "models/model_table.h"

namespace wi::models {

struct WVMInstanceFault {
  double Code{};
  DateTimeValue Created{};
  std::string Details{};
  std::string Message{};
};

const ModelTable<WVMInstanceFault>& ModelTableOf(const WVMInstanceFault*);

}  // namespace wi::models

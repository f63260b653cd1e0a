#pragma once
// WVMInstanceAction: request body of an action on a server instance.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct WVMInstanceAction {
  std::optional<std::string> Action{};
};

const ModelTable<WVMInstanceAction>& ModelTableOf(const WVMInstanceAction*);

}  // namespace wi::models

#pragma once
// WVMInstanceConsole: the reply to a console request.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct WVMInstanceConsole {
  std::optional<std::string> ConsoleURL{};
};

const ModelTable<WVMInstanceConsole>& ModelTableOf(const WVMInstanceConsole*);

}  // namespace wi::models

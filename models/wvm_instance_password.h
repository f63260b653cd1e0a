#pragma once
// WVMInstancePassword: request body to set a server instance's password.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct WVMInstancePassword {
  std::optional<std::string> Password{};
  std::optional<std::string> WvmInstanceID{};
};

const ModelTable<WVMInstancePassword>& ModelTableOf(const WVMInstancePassword*);

}  // namespace wi::models

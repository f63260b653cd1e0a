#pragma once
// WVMInstanceReference: one entry of the server-instance list.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct WVMInstanceReference {
  std::optional<std::string> Href{};
  std::optional<std::string> WvmInstanceID{};
  std::optional<std::string> ServerName{};
};

const ModelTable<WVMInstanceReference>& ModelTableOf(const WVMInstanceReference*);

}  // namespace wi::models

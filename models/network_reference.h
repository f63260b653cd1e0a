#pragma once
// NetworkReference: one entry of the network list.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct NetworkReference {
  std::optional<std::string> Href{};
  std::optional<std::string> Name{};
  std::optional<std::string> NetworkID{};
  std::optional<std::string> Type{};
  std::optional<double> VlanID{};
};

const ModelTable<NetworkReference>& ModelTableOf(const NetworkReference*);

}  // namespace wi::models

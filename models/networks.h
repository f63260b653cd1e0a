#pragma once
// Networks: the network list reply.

#include <optional>
#include <vector>

#include "models/model_table.h"
#include "models/network_reference.h"

namespace wi::models {

struct Networks {
  std::optional<std::vector<std::optional<NetworkReference>>> Networks{};
};

const ModelTable<Networks>& ModelTableOf(const Networks*);

}  // namespace wi::models

#pragma once
// LastOperationResource: the state of the last operation on a service instance or binding.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct LastOperationResource {
  std::string Description{};
  std::optional<std::string> State{};
};

const ModelTable<LastOperationResource>& ModelTableOf(const LastOperationResource*);

}  // namespace wi::models

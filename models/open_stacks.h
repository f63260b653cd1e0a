#pragma once
// OpenStacks: the list of OpenStack sites.

#include <optional>
#include <vector>

#include "models/model_table.h"
#include "models/open_stack.h"

namespace wi::models {

struct OpenStacks {
  std::optional<std::vector<std::optional<models::OpenStack>>> OpenStacks{};
};

const ModelTable<OpenStacks>& ModelTableOf(const OpenStacks*);

}  // namespace wi::models

#pragma once
// OpenStackCreate: the body that registers an OpenStack site.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct OpenStackCreate {
  std::optional<std::string> IPAddress{};
  std::optional<std::string> Name{};
  std::optional<std::string> Region{};
};

const ModelTable<OpenStackCreate>& ModelTableOf(const OpenStackCreate*);

}  // namespace wi::models

#pragma once
// OpenStack: one OpenStack site of the broker.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct OpenStack {
  std::optional<std::string> ID{};
  std::optional<std::string> IPAddress{};
  std::optional<std::string> Name{};
  std::optional<double> NextVLANID{};
  std::optional<std::string> Region{};
};

const ModelTable<OpenStack>& ModelTableOf(const OpenStack*);

}  // namespace wi::models

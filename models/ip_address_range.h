#pragma once
// IPAddressRange: a range of addresses of a network, ending address first.

#include <optional>
#include <string>

#include "models/model_table.h"

namespace wi::models {

struct IPAddressRange {
  std::optional<std::string> EndingIPAddress{};
  std::optional<std::string> StartingIPAddress{};
};

const ModelTable<IPAddressRange>& ModelTableOf(const IPAddressRange*);

}  // namespace wi::models

#pragma once
// NetworkUpdate: request body to change a network. The two lists are always
// written (null when absent); gateway and name only when set, the empty text
// included.

#include <optional>
#include <string>
#include <vector>

#include "models/ip_address_range.h"
#include "models/model_table.h"

namespace wi::models {

struct NetworkUpdate {
  std::optional<std::vector<std::string>> DNSServers{};
  std::optional<std::string> Gateway{};
  std::optional<std::vector<std::optional<IPAddressRange>>> IPAddressRanges{};
  std::optional<std::string> Name{};
};

const ModelTable<NetworkUpdate>& ModelTableOf(const NetworkUpdate*);

}  // namespace wi::models

#pragma once
// NetworkCreate: request body to create a network. The two lists are always
// written (null when absent); gateway and name are left out when empty.

#include <optional>
#include <string>
#include <vector>

#include "models/ip_address_range.h"
#include "models/model_table.h"

namespace wi::models {

struct NetworkCreate {
  std::optional<std::string> Cidr{};
  std::optional<std::vector<std::string>> DNSServers{};
  std::string Gateway{};
  std::optional<std::vector<std::optional<IPAddressRange>>> IPAddressRanges{};
  std::string Name{};
  std::optional<std::string> Type{};
};

const ModelTable<NetworkCreate>& ModelTableOf(const NetworkCreate*);

}  // namespace wi::models

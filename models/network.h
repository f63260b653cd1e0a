#pragma once
// Network: one network of a cloud instance as the service reports it.

#include <optional>
#include <string>
#include <vector>

#include "models/ip_address_range.h"
#include "models/model_table.h"

namespace wi::models {

struct Network {
  std::optional<std::string> Cidr{};
  std::optional<std::vector<std::string>> DNSServers{};
  std::string Gateway{};
  std::optional<std::vector<std::optional<IPAddressRange>>> IPAddressRanges{};
  std::optional<std::string> Name{};
  std::optional<std::string> NetworkID{};
  std::optional<std::string> Type{};
  std::optional<double> VlanID{};
};

const ModelTable<Network>& ModelTableOf(const Network*);

}  // namespace wi::models

#pragma once
// WVMInstanceAddress: one network address of a server instance.

#include <string>

#include "models/model_table.h"

namespace wi::models {

struct WVMInstanceAddress {
  std::string IP{};
  std::string MacAddress{};
  std::string NetworkID{};
  std::string NetworkName{};
  std::string Type{};
  double Version{};
};

const ModelTable<WVMInstanceAddress>& ModelTableOf(const WVMInstanceAddress*);

}  // namespace wi::models

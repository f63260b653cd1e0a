/*
 * Plain record of a resource group, compared member by member; a new one has Default false.
 */
#pragma once
#include <string>

namespace wi::sdk::ostrix::models {

struct ResourceGroup {
  std::string GUID;
  std::string Name;
  std::string State;
  bool Default = false;
  std::string QuotaID;
  friend bool operator==(const ResourceGroup&, const ResourceGroup&) = default;
};

}  // namespace wi::sdk::ostrix::models

#pragma once
#include <string>

namespace wi::sdk::ostrix::models {

// The targeted account as the host CLI records it.
struct Account {
  std::string GUID;
  std::string Name;
  std::string Owner;
  friend bool operator==(const Account&, const Account&) = default;
};

}  // namespace wi::sdk::ostrix::models

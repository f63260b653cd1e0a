#pragma once
#include <string>

namespace wi::sdk::ostrix::models {

// The targeted region; the host file keeps its two parts as RegionID and Region.
struct Region {
  std::string OsselID;
  std::string Name;
  friend bool operator==(const Region&, const Region&) = default;
};

}  // namespace wi::sdk::ostrix::models

#pragma once
#include <string>

namespace wi::sdk::ostrix::models {

// One of the host CLI's plug-in repositories.
struct PluginRepo {
  std::string Name;
  std::string URL;
  friend bool operator==(const PluginRepo&, const PluginRepo&) = default;
};

}  // namespace wi::sdk::ostrix::models

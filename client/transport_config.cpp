/*
 * Builds the settings that say where requests go, from defaults that callers then adjust. The With
 * setters move their argument in and return the same object, so chained calls change that one
 * config in place.
 */
#include "client/transport_config.h"

namespace wi::client {

const std::vector<std::string>& DefaultSchemes() {
  static const std::vector<std::string> schemes{"http"};
  return schemes;
}

TransportConfig& TransportConfig::WithHost(std::string host) {
  Host = std::move(host);
  return *this;
}

TransportConfig& TransportConfig::WithBasePath(std::string base_path) {
  BasePath = std::move(base_path);
  return *this;
}

TransportConfig& TransportConfig::WithSchemes(std::vector<std::string> schemes) {
  Schemes = std::move(schemes);
  return *this;
}

TransportConfig DefaultTransportConfig() {
  // Copies the shared scheme list, so a later WithSchemes on this config leaves the defaults
  // alone.
  return TransportConfig{.Host = DefaultHost, .BasePath = DefaultBasePath, .Schemes = DefaultSchemes()};
}

}  // namespace wi::client

#pragma once
// Where a facade made by NewHTTPClientWithConfig sends its requests.

#include <string>
#include <vector>

namespace wi::client {

inline constexpr const char* DefaultHost = "localhost";
inline constexpr const char* DefaultBasePath = "/";
// The process-wide default schemes: the one entry "http".
const std::vector<std::string>& DefaultSchemes();

struct TransportConfig {
  std::string Host;
  std::string BasePath;
  std::vector<std::string> Schemes;

  TransportConfig& WithHost(std::string host);
  TransportConfig& WithBasePath(std::string base_path);
  TransportConfig& WithSchemes(std::vector<std::string> schemes);
};

// Host "localhost", base path "/", the default schemes.
TransportConfig DefaultTransportConfig();

}  // namespace wi::client

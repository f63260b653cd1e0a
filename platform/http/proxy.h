#pragma once
// Proxy choice from the usual environment variables.

#include <optional>
#include <string>
#include <string_view>

#include "platform/http/request.h"

namespace wi::platform::http {

struct ProxyConfig {
  std::string HTTPProxy;   // HTTP_PROXY, else http_proxy
  std::string HTTPSProxy;  // HTTPS_PROXY, else https_proxy
  std::string NoProxy;     // NO_PROXY, else no_proxy

  // Reads the variables now (the upper-case name first, then the lower-case).
  static ProxyConfig FromEnvironment();

  // The proxy URL for a request to scheme://host ("http://proxy:3128"), or
  // nothing for a direct connection. A proxy without a scheme gets "http://".
  // NoProxy is a comma-separated list: "*" for all hosts; an IP address or a
  // CIDR range; a domain name (also matching its sub-domains; a leading "." or
  // "*." matches only sub-domains); each may carry ":port" to match that port only.
  std::optional<std::string> ProxyFor(std::string_view scheme, std::string_view host) const;
};

}  // namespace wi::platform::http

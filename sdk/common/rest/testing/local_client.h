#pragma once
// Test helper: an HTTP client that trusts the local test service's
// certificate and goes straight to it, whatever proxy variables are set.

#include <memory>
#include <optional>
#include <string>

#include "platform/http/client.h"
#include "platform/http/curl_transport.h"
#include "tests/support/test_service.h"

namespace wi::sdk::common::rest::testing {

inline std::shared_ptr<platform::http::Client> LocalHTTPClient(const tests::support::TestService& service) {
  platform::http::TransportOptions options;
  options.CAFile = service.CertificateFile().string();
  options.Proxy = [](const platform::http::Request&) -> std::optional<std::string> { return std::nullopt; };
  auto client = std::make_shared<platform::http::Client>();
  client->Transport = std::make_shared<platform::http::CurlTransport>(options);
  return client;
}

}  // namespace wi::sdk::common::rest::testing

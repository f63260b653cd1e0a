#pragma once
// For the wire tests of the operation clients: the local HTTPS test service
// and a run-time transport to it over HTTPS that trusts its certificate.

#include <memory>
#include <optional>
#include <string>

#include "platform/http/client.h"
#include "platform/http/curl_transport.h"
#include "platform/openapi/runtime.h"
#include "tests/support/test_service.h"

namespace wi::client::operation::testing {

class WireService {
 public:
  error Start() { return service.Start(); }

  // A transport to the service with scheme "https" and base path "/".
  std::shared_ptr<platform::openapi::Runtime> Transport() {
    auto client = std::make_shared<platform::http::Client>();
    platform::http::TransportOptions options;
    options.Proxy = [](const platform::http::Request&) { return std::optional<std::string>(); };
    options.CAFile = service.CertificateFile().string();
    client->Transport = std::make_shared<platform::http::CurlTransport>(std::move(options));
    return platform::openapi::NewWithClient("127.0.0.1:" + std::to_string(service.Port()), "/", {"https"}, client);
  }

  // The one request the service received since the last Reset.
  tests::support::RecordedRequest OnlyRequest() const {
    auto requests = service.Requests();
    return requests.size() == 1 ? requests.front() : tests::support::RecordedRequest{};
  }

  tests::support::TestService service;
};

}  // namespace wi::client::operation::testing

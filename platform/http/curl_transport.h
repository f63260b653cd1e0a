#pragma once
// The libcurl transport: one curl handle per transport; the connections and
// TLS sessions are shared by every transport of the process whose settings
// match, so requests to one host reuse one connection. HTTP/1.1 only.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/http/proxy.h"
#include "platform/http/round_tripper.h"

namespace wi::platform::http {

// The User-Agent sent (and dumped) when the request sets none.
inline constexpr std::string_view kDefaultUserAgent = "wi-http-client/1.1";

struct TransportOptions {
  // Skip the verification of the server's certificate chain and host name.
  bool InsecureSkipVerify = false;
  // The proxy for a request (nothing: direct). Absent means
  // ProxyConfig::FromEnvironment() read when the transport is made.
  std::optional<std::function<std::optional<std::string>(const Request&)>> Proxy;
  // A certificate authority file (PEM) to trust instead of the system store; empty: the system store.
  std::string CAFile;
  // The libcurl functions to call; null: the process's libcurl (Curl()).
  // Tests give a table whose functions misbehave on purpose.
  const struct CurlLibrary* Library = nullptr;
};

class CurlTransport final : public RoundTripper {
 public:
  explicit CurlTransport(TransportOptions options = {});
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  // Sends one request. A deadline already passed fails at once with
  // errors::DeadlineExceeded() without any traffic. Asks for gzip (unless the
  // request sets Accept-Encoding or Range itself) and inflates a gzip reply.
  // Requests through one transport are serialised.
  Result<Response> RoundTrip(Request& request) override;

 private:
  TransportOptions options_;
  std::mutex mutex_;
};

// A process-wide transport with the default options (proxy from the environment,
// TLS verification on), made at its first use.
std::shared_ptr<RoundTripper> DefaultTransport();

}  // namespace wi::platform::http

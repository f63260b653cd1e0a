/*
 * Builds a client in layers: a curl transport with the TLS and proxy options, wrapped in one that
 * traces, inside a client that carries the time-out.
 */
#include "plugin/utils/http_client.h"

#include <chrono>

#include "platform/http/curl_transport.h"
#include "sdk/ostrix/trace/trace_logging_transport.h"

namespace wi::plugin::utils {

std::shared_ptr<const platform::http::Client> NewHTTPClient(sdk::plugin::PluginContext& context) {
  platform::http::TransportOptions options;  // proxy from the environment, read now
  options.InsecureSkipVerify = context.IsSSLDisabled();
  auto client = std::make_shared<platform::http::Client>();
  client->Transport =
      sdk::ostrix::trace::NewTraceLoggingTransport(std::make_shared<platform::http::CurlTransport>(std::move(options)));
  const int seconds = context.HTTPTimeout();
  // Zero or a negative number leaves the client's default time-out in place.
  if (seconds > 0) client->Timeout = std::chrono::seconds(seconds);
  return client;
}

}  // namespace wi::plugin::utils

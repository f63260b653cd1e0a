#pragma once
// An HTTP transport that writes every request and response it carries to
// GlobalPrinter as HTTP/1.1 text dumps with their secrets masked.

#include <memory>
#include <string>
#include <string_view>

#include "platform/http/round_tripper.h"

namespace wi::sdk::ostrix::trace {

// The text with secrets replaced by "[PRIVATE DATA HIDDEN]": the values of
// Authorization and X-Auth* header lines, of password/token/apikey/passcode
// query or form parameters and of JSON string values whose key names a secret.
std::string Sanitize(std::string_view text);

class TraceLoggingTransport final : public platform::http::RoundTripper {
 public:
  explicit TraceLoggingTransport(std::shared_ptr<platform::http::RoundTripper> rt);

  // Dumps the request, sends it through the wrapped transport and, when that
  // gave no error, dumps the response. Returns what the wrapped transport
  // returned; its errors are not traced.
  Result<platform::http::Response> RoundTrip(platform::http::Request& request) override;

 private:
  std::shared_ptr<platform::http::RoundTripper> rt;
};

// A null transport stands for the platform's default transport.
std::shared_ptr<TraceLoggingTransport> NewTraceLoggingTransport(std::shared_ptr<platform::http::RoundTripper> rt);

}  // namespace wi::sdk::ostrix::trace

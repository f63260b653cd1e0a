#pragma once
// The transport interface: one request out, one reply back. Decorators (such as
// a tracing transport) wrap another RoundTripper and forward the call.

#include "platform/errors/error.h"
#include "platform/http/request.h"
#include "platform/http/response.h"

namespace wi::platform::http {

class RoundTripper {
 public:
  virtual ~RoundTripper() = default;
  // Sends the request and returns the complete reply, or the transport's error
  // (connection, TLS, deadline: errors::IsDeadlineExceeded is true for a
  // request whose deadline passed). A non-2xx status is a reply, not an error.
  // The request is not changed, except that a transport may read it freely.
  virtual Result<Response> RoundTrip(Request& request) = 0;
};

}  // namespace wi::platform::http

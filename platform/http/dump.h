#pragma once
// HTTP/1.1 text dumps of a request as the curl transport sends it and of a
// reply, for traces and debug output.

#include <string>

#include "platform/errors/error.h"
#include "platform/http/request.h"
#include "platform/http/response.h"

namespace wi::platform::http {

// The request as it goes on the wire: "METHOD target HTTP/1.1", then Host,
// User-Agent (kDefaultUserAgent unless the request sets one; an empty one sends
// none), Content-Length (when there is a body, or "0" for a body-less POST, PUT
// or PATCH), the request's other headers sorted by name (one line per value),
// "Accept-Encoding: gzip" when the transport will ask for it, an empty line and,
// when body is true, the body. Lines end in CR LF.
Result<std::string> DumpRequestOut(const Request& request, bool body);

// The reply: "HTTP/1.1 200 OK", the framing lines (Content-Length, or
// Transfer-Encoding: chunked, or Connection: close for a reply delimited by the
// connection's end), the other headers sorted by name, an empty line and, when
// body is true, the body (in chunked form when the reply was chunked). Fails
// when the declared length does not match the body.
Result<std::string> DumpResponse(const Response& response, bool body);

}  // namespace wi::platform::http

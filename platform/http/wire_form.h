#pragma once
// The header lines the transport adds to a request, shared by the curl
// transport and the request dump so that the dump shows what is really sent.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/http/request.h"

namespace wi::platform::http {

// A header value as it is shown in a dump and read from a reply: CR and LF
// become blanks and the blanks and tabs around it are trimmed, so that no
// value can add a line. (The transport refuses to send a value holding CR, LF
// or NUL, so on the wire this only trims.)
std::string WireValue(const std::string& value);

// Whether a header's values, each a comma-separated list, hold token (given in
// lower case) as one of their items, compared without regard to case.
bool HasToken(const std::vector<std::string>& values, std::string_view token);

// Whether the transport asks for gzip itself (and so inflates the reply): the
// request names no Accept-Encoding and no Range and is not HEAD.
bool TransportAsksForGzip(const Request& request);

// Whether Content-Length goes with the request: a body, or a body-less POST,
// PUT or PATCH ("Content-Length: 0").
bool SendsContentLength(const Request& request);

// Every header line of the request in wire order, as (name, value): Host,
// User-Agent, Content-Length, the request's own headers by name (Host,
// User-Agent, Content-Length, Transfer-Encoding and Trailer of the request's
// map excluded), then Accept-Encoding when the transport asks for gzip.
std::vector<std::pair<std::string, std::string>> WireHeaderLines(const Request& request);

}  // namespace wi::platform::http

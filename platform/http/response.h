#pragma once
// An HTTP reply as the transport hands it over: body complete and inflated.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/header.h"

namespace wi::platform::http {

struct Response {
  int status_code = 0;
  // The reason phrase as the server sent it ("OK", "Not Found"); may be empty.
  std::string status_text;
  // The protocol of the status line, e.g. "HTTP/1.1".
  std::string proto = "HTTP/1.1";
  // Header fields with canonical names. Transfer-Encoding is not kept here
  // (see transfer_encoding); after inflation Content-Encoding and
  // Content-Length are removed.
  Header header;
  // The whole body, already de-chunked and, when the transport asked for gzip
  // and got it, inflated.
  std::string body;
  // Declared body length: the Content-Length value, 0 for replies that carry no
  // body, -1 when unknown (chunked, inflated or delimited by the connection's end).
  std::int64_t content_length = -1;
  // Transfer codings the server applied ({"chunked"} or empty).
  std::vector<std::string> transfer_encoding;
  // True when the body was inflated by the transport.
  bool uncompressed = false;
  // True when the server asked to close the connection.
  bool close = false;
  // The method of the request this answers (a reply to HEAD has no body).
  std::string request_method = "GET";

  // "200 OK": the code, a blank and the reason phrase (or the standard text).
  std::string Status() const;
};

// The standard reason phrase of a status code ("Not Found"), or "" when unknown.
std::string_view StatusText(int code);

}  // namespace wi::platform::http

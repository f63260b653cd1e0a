#pragma once
// An outgoing HTTP request as this code base builds it.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/errors/error.h"
#include "platform/http/header.h"

namespace wi::platform::http {

using Clock = std::chrono::steady_clock;
using Deadline = Clock::time_point;

struct Request {
  // Upper-case method name ("GET", "POST", ...).
  std::string method = "GET";
  // "https" or "http".
  std::string scheme = "https";
  // The authority: host name or IP literal, with ":port" when not the default.
  // It is also the value of the Host header.
  std::string host;
  // The request target: the escaped path and, after "?", the raw query. It goes
  // on the wire byte for byte (no dot-segment removal, no re-escaping). Empty
  // means "/".
  std::string target = "/";
  Header header;
  // The body bytes; empty means no body.
  std::string body;
  // The moment the request must have completed by; absent means no limit.
  std::optional<Deadline> deadline;

  // scheme://host + target (the target "/" when empty).
  std::string URL() const;
  // The target as sent: "/" when empty.
  std::string RequestTarget() const;
};

// Splits an absolute URL ("https://host:port/path?query") into scheme, host and
// target. The target is kept as written (a URL without a path gets "/"); a
// fragment is dropped. Fails for a URL without scheme or host, or with a scheme
// other than http or https.
Result<Request> NewRequest(std::string method, std::string_view url, std::string body = {});

}  // namespace wi::platform::http

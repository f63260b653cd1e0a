/*
 * Builds a request from an absolute URL by cutting the text at its delimiters, with no decoding or
 * normalising of the target. NewRequest takes off the scheme, then the fragment, then splits host
 * from target; URL joins the parts again through RequestTarget, which covers a target emptied
 * later.
 */
#include "platform/http/request.h"

#include "platform/text/ascii/ascii.h"

namespace wi::platform::http {

std::string Request::RequestTarget() const { return target.empty() ? std::string("/") : target; }

std::string Request::URL() const { return scheme + "://" + host + RequestTarget(); }

Result<Request> NewRequest(std::string method, std::string_view url, std::string body) {
  const auto scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos || scheme_end == 0) {
    return errors::Fail("parse \"" + std::string(url) + "\": missing protocol scheme");
  }
  const std::string scheme = text::ascii::Lower(url.substr(0, scheme_end));
  if (scheme != "http" && scheme != "https") {
    return errors::Fail("unsupported protocol scheme \"" + scheme + "\"");
  }
  std::string_view rest = url.substr(scheme_end + 3);
  if (const auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
  const auto host_end = rest.find_first_of("/?");
  std::string_view host = rest.substr(0, host_end);
  if (host.empty()) return errors::Fail("parse \"" + std::string(url) + "\": missing host");
  Request request;
  request.method = std::move(method);
  request.scheme = std::move(scheme);
  request.host = std::string(host);
  request.target = host_end == std::string_view::npos ? std::string("/") : std::string(rest.substr(host_end));
  if (!request.target.empty() && request.target.front() == '?') request.target.insert(0, "/");
  request.body = std::move(body);
  return request;
}

}  // namespace wi::platform::http

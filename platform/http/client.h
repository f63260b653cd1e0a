#pragma once
// An HTTP client: a transport plus a time-out of its own, and the error wrapping
// that names the request ("Get \"https://host/path\": ...").

#include <chrono>
#include <memory>
#include <string>

#include "platform/errors/error.h"
#include "platform/http/request.h"
#include "platform/http/response.h"
#include "platform/http/round_tripper.h"

namespace wi::platform::http {

// The error of a failed request: Op is the method with only its first letter in
// upper case ("Get", "Post"), URL the request's URL. Error() gives
// Op + " \"" + URL + "\": " + the cause's text (+ a note when the client's own
// time-out ended it). Unwraps to the cause, so errors::IsDeadlineExceeded sees
// through it.
class URLError final : public errors::ErrorValue {
 public:
  URLError(std::string op, std::string url, error cause, std::string note = {});
  std::string Error() const override;
  const errors::ErrorValue* Unwrap() const override { return cause_.get(); }
  const std::string& Op() const { return op_; }
  const std::string& URL() const { return url_; }
  const error& Cause() const { return cause_; }

 private:
  std::string op_;
  std::string url_;
  error cause_;
  std::string note_;
};

class Client {
 public:
  // The transport that sends the requests; null means DefaultTransport().
  std::shared_ptr<RoundTripper> Transport;
  // The client's own limit for each request, besides the request's deadline;
  // zero means none. A request it ends counts as deadline-exceeded.
  std::chrono::nanoseconds Timeout{0};

  // Sends the request (its deadline tightened by Timeout) and returns the reply
  // or a URLError wrapping the transport's error.
  Result<Response> Do(Request request) const;
};

}  // namespace wi::platform::http

#include "platform/http/client.h"

#include "platform/http/curl_transport.h"
#include "platform/text/ascii/ascii.h"

namespace wi::platform::http {
namespace {

// "GET" -> "Get": how a failed request names its method.
std::string OpName(const std::string& method) {
  std::string op = method.empty() ? std::string("GET") : method;
  for (std::size_t i = 1; i < op.size(); ++i) op[i] = text::ascii::ToLower(op[i]);
  return op;
}

}  // namespace

URLError::URLError(std::string op, std::string url, error cause, std::string note)
    : op_(std::move(op)), url_(std::move(url)), cause_(std::move(cause)), note_(std::move(note)) {}

std::string URLError::Error() const {
  return op_ + " \"" + url_ + "\": " + (cause_ ? cause_->Error() : std::string()) + note_;
}

Result<Response> Client::Do(Request request) const {
  bool client_limit_first = false;
  if (Timeout > std::chrono::nanoseconds::zero()) {
    const Deadline own = Clock::now() + std::chrono::duration_cast<Clock::duration>(Timeout);
    if (!request.deadline || own < *request.deadline) {
      request.deadline = own;
      client_limit_first = true;
    }
  }
  const std::shared_ptr<RoundTripper> transport = Transport ? Transport : DefaultTransport();
  auto response = transport->RoundTrip(request);
  if (response) return response;
  std::string note;
  if (client_limit_first && errors::IsDeadlineExceeded(response.error())) {
    note = " (Client.Timeout exceeded while awaiting headers)";
  }
  return errors::Fail(
      std::make_shared<URLError>(OpName(request.method), request.URL(), response.error(), std::move(note)));
}

}  // namespace wi::platform::http

#pragma once
// The reply as readers see it, and the reader interface.

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "platform/errors/error.h"
#include "platform/http/response.h"
#include "platform/openapi/consumer.h"

namespace wi::platform::openapi {

class ClientResponse {
 public:
  explicit ClientResponse(std::shared_ptr<const http::Response> reply) : reply_(std::move(reply)) {}

  int Code() const { return reply_->status_code; }
  // The status line's text after the code ("Not Found").
  std::string Message() const { return reply_->status_text; }
  std::string GetHeader(std::string_view name) const { return reply_->header.Get(name); }
  std::string_view Body() const { return reply_->body; }
  const std::shared_ptr<const http::Response>& Raw() const { return reply_; }

 private:
  std::shared_ptr<const http::Response> reply_;
};

// Turns a reply into the operation's result: a success record (held in the
// std::any), or an error (a failure record, a decoding error, an APIError).
class ClientResponseReader {
 public:
  virtual ~ClientResponseReader() = default;
  virtual Result<std::any> ReadResponse(const ClientResponse& response, const Consumer& consumer) const = 0;
};

}  // namespace wi::platform::openapi

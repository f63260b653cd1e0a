/*
 * Builds the error that carries an operation's name, status code and shared reply, and renders it
 * as text on request.
 */
#include "platform/openapi/api_error.h"

namespace wi::platform::openapi {

APIError::APIError(std::string operation_name, std::shared_ptr<const http::Response> response, int code)
    : operation_name_(std::move(operation_name)), response_(std::move(response)), code_(code) {}

std::string APIError::Error() const {
  // A null reply is allowed and shows as <nil>; the number printed next comes from code_, not from
  // the reply.
  const std::string reply = response_ ? "&{Status:" + response_->Status() + "}" : "<nil>";
  return operation_name_ + " (status " + std::to_string(code_) + "): " + reply + " ";
}

error NewAPIError(std::string operation_name, std::shared_ptr<const http::Response> response, int code) {
  return std::make_shared<APIError>(std::move(operation_name), std::move(response), code);
}

}  // namespace wi::platform::openapi

#pragma once
// The error of a reply whose status the operation does not document.

#include <memory>
#include <string>

#include "platform/errors/error.h"
#include "platform/http/response.h"

namespace wi::platform::openapi {

class APIError final : public errors::ErrorValue {
 public:
  APIError(std::string operation_name, std::shared_ptr<const http::Response> response, int code);

  // "%s (status %d): %+v " with the operation name, the code and the reply,
  // ending in one blank. The reply shows as &{Status:...} with its status line's
  // code and text; its headers and body are not shown.
  std::string Error() const override;

  const std::string& OperationName() const { return operation_name_; }
  const std::shared_ptr<const http::Response>& Response() const { return response_; }
  int Code() const { return code_; }

 private:
  std::string operation_name_;
  std::shared_ptr<const http::Response> response_;
  int code_;
};

// The undocumented-status error that generated readers return.
error NewAPIError(std::string operation_name, std::shared_ptr<const http::Response> response, int code);

}  // namespace wi::platform::openapi

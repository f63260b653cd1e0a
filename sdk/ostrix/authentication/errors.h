/*
 * Declares three error types that carry their details as public fields beside a finished message,
 * so that callers can both print an error and examine it. The New functions wrap them as shared
 * error values.
 */
#pragma once
// The typed errors of the token clients. Their texts are translated when the
// errors are made.

#include <string>

#include "platform/errors/error.h"

namespace wi::sdk::ostrix::authentication {

class InvalidTokenError final : public platform::errors::ErrorValue {
 public:
  explicit InvalidTokenError(std::string description);
  std::string Error() const override { return text_; }
  // Changing this field later does not alter what Error returns. It must stay declared above
  // text_, whose initialiser reads it.
  std::string Description;

 private:
  std::string text_;
};

class InvalidGrantTypeError final : public platform::errors::ErrorValue {
 public:
  explicit InvalidGrantTypeError(std::string description);
  std::string Error() const override { return text_; }
  std::string Description;

 private:
  std::string text_;
};

class ServerError final : public platform::errors::ErrorValue {
 public:
  ServerError(int status_code, std::string error_code, std::string description);
  std::string Error() const override { return text_; }
  int StatusCode;
  std::string ErrorCode;
  std::string Description;

 private:
  // Built from the three fields above, so it has to remain the last member.
  std::string text_;
};

error NewInvalidTokenError(std::string description);
error NewInvalidGrantTypeError(std::string description);
error NewServerError(int status_code, std::string error_code, std::string description);

}  // namespace wi::sdk::ostrix::authentication

/*
 * Builds each error's full text once, in the constructor, through SDKTranslate. A later change of
 * locale therefore leaves existing errors as they are.
 */
#include "sdk/ostrix/authentication/errors.h"

#include "sdk/i18n/i18n.h"

namespace wi::sdk::ostrix::authentication {

InvalidTokenError::InvalidTokenError(std::string description)
    : Description(std::move(description)), text_(i18n::SDKTranslate("Invalid token: ") + Description) {}

InvalidGrantTypeError::InvalidGrantTypeError(std::string description)
    : Description(std::move(description)), text_(i18n::SDKTranslate("Invalid grant type: ") + Description) {}

ServerError::ServerError(int status_code, std::string error_code, std::string description)
    : StatusCode(status_code),
      ErrorCode(std::move(error_code)),
      Description(std::move(description)),
      text_(i18n::SDKTranslate(
          "Remote server error. Status code: {{.StatusCode}}, error code: {{.ErrorCode}}, message: {{.Message}}",
          {{"StatusCode", std::to_string(StatusCode)}, {"ErrorCode", ErrorCode}, {"Message", Description}})) {}

error NewInvalidTokenError(std::string description) {
  return std::make_shared<InvalidTokenError>(std::move(description));
}

error NewInvalidGrantTypeError(std::string description) {
  return std::make_shared<InvalidGrantTypeError>(std::move(description));
}

error NewServerError(int status_code, std::string error_code, std::string description) {
  return std::make_shared<ServerError>(status_code, std::move(error_code), std::move(description));
}

}  // namespace wi::sdk::ostrix::authentication

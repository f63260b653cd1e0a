#include "sdk/ostrix/authentication/token.h"

namespace wi::sdk::ostrix::authentication {

std::string Token::DisplayForm() const {
  const std::string text = TokenType + " " + AccessToken;
  constexpr const char* kSpace = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

}  // namespace wi::sdk::ostrix::authentication

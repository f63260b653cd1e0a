#include "sdk/ostrix/authentication/token.h"

#include "platform/text/utf8/white_space.h"

namespace wi::sdk::ostrix::authentication {

std::string Token::DisplayForm() const {
  return std::string(platform::text::utf8::TrimWhiteSpace(TokenType + " " + AccessToken));
}

}  // namespace wi::sdk::ostrix::authentication

#pragma once
// An OAuth token as the token services hand it out.

#include <string>

namespace wi::sdk::ostrix::authentication {

struct Token {
  std::string AccessToken;
  std::string RefreshToken;
  std::string TokenType;

  // The display form the host CLI stores: the type, a blank and the access
  // token, trimmed at both ends (an empty type gives the access token alone).
  // (C++ reserves a member named like its class for constructors, hence the name.)
  std::string DisplayForm() const;
};

}  // namespace wi::sdk::ostrix::authentication

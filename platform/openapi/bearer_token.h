#pragma once
// The bearer-token authorisation writer.

#include <memory>
#include <string>

#include "platform/openapi/client_request.h"

namespace wi::platform::openapi {

// Sets the header "Authorization" to "Bearer " followed by the token; an empty
// token still sends the header. Never fails.
std::shared_ptr<const ClientAuthInfoWriter> BearerToken(std::string token);

}  // namespace wi::platform::openapi

#pragma once
// The parameters of serviceBroker.auth.info.token (reads the signed-in user's token).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::authentication {

#define WI_SERVICE_BROKER_AUTH_INFO_TOKEN_PARAMS(X)
WI_OPERATION_PARAMS(ServiceBrokerAuthInfoTokenParams, WI_SERVICE_BROKER_AUTH_INFO_TOKEN_PARAMS)
#undef WI_SERVICE_BROKER_AUTH_INFO_TOKEN_PARAMS

}  // namespace wi::client::authentication

#pragma once
// The parameters of serviceBroker.auth.login (signs in to the broker; sent without authorisation).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::authentication {

#define WI_SERVICE_BROKER_AUTH_LOGIN_PARAMS(X)
WI_OPERATION_PARAMS(ServiceBrokerAuthLoginParams, WI_SERVICE_BROKER_AUTH_LOGIN_PARAMS)
#undef WI_SERVICE_BROKER_AUTH_LOGIN_PARAMS

}  // namespace wi::client::authentication

#pragma once
// The parameters of serviceBroker.auth.callback (the sign-in callback; sent without authorisation).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::authentication {

#define WI_SERVICE_BROKER_AUTH_CALLBACK_PARAMS(X)
WI_OPERATION_PARAMS(ServiceBrokerAuthCallbackParams, WI_SERVICE_BROKER_AUTH_CALLBACK_PARAMS)
#undef WI_SERVICE_BROKER_AUTH_CALLBACK_PARAMS

}  // namespace wi::client::authentication

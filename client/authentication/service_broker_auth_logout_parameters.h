#pragma once
// The parameters of serviceBroker.auth.logout (signs out).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::authentication {

#define WI_SERVICE_BROKER_AUTH_LOGOUT_PARAMS(X)
WI_OPERATION_PARAMS(ServiceBrokerAuthLogoutParams, WI_SERVICE_BROKER_AUTH_LOGOUT_PARAMS)
#undef WI_SERVICE_BROKER_AUTH_LOGOUT_PARAMS

}  // namespace wi::client::authentication

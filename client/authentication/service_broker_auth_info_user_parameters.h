#pragma once
// The parameters of serviceBroker.auth.info.user (reads the signed-in user).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::authentication {

#define WI_SERVICE_BROKER_AUTH_INFO_USER_PARAMS(X)
WI_OPERATION_PARAMS(ServiceBrokerAuthInfoUserParams, WI_SERVICE_BROKER_AUTH_INFO_USER_PARAMS)
#undef WI_SERVICE_BROKER_AUTH_INFO_USER_PARAMS

}  // namespace wi::client::authentication

#pragma once
// The replies of serviceBroker.auth.login, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/access_token.h"
#include "models/error.h"

namespace wi::client::authentication {

inline constexpr operation::Description kServiceBrokerAuthLogin{"serviceBroker.auth.login", "GET", "/auth/v1/login"};

WI_REPLY(ServiceBrokerAuthLoginOK, kServiceBrokerAuthLogin, 200, models::AccessToken)
WI_REPLY(ServiceBrokerAuthLoginUnauthorized, kServiceBrokerAuthLogin, 401, models::Error)
WI_REPLY(ServiceBrokerAuthLoginInternalServerError, kServiceBrokerAuthLogin, 500, models::Error)

using ServiceBrokerAuthLoginReader = operation::Reader<ServiceBrokerAuthLoginOK, ServiceBrokerAuthLoginUnauthorized,
                                                       ServiceBrokerAuthLoginInternalServerError>;

}  // namespace wi::client::authentication

#pragma once
// The replies of serviceBroker.auth.callback, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/access_token.h"
#include "models/error.h"

namespace wi::client::authentication {

inline constexpr operation::Description kServiceBrokerAuthCallback{"serviceBroker.auth.callback", "GET",
                                                                   "/auth/v1/callback"};

WI_REPLY(ServiceBrokerAuthCallbackOK, kServiceBrokerAuthCallback, 200, models::AccessToken)
WI_REPLY(ServiceBrokerAuthCallbackUnauthorized, kServiceBrokerAuthCallback, 401, models::Error)
WI_REPLY(ServiceBrokerAuthCallbackInternalServerError, kServiceBrokerAuthCallback, 500, models::Error)

using ServiceBrokerAuthCallbackReader =
    operation::Reader<ServiceBrokerAuthCallbackOK, ServiceBrokerAuthCallbackUnauthorized,
                      ServiceBrokerAuthCallbackInternalServerError>;

}  // namespace wi::client::authentication

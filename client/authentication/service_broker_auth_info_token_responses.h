#pragma once
// The replies of serviceBroker.auth.info.token, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/token.h"

namespace wi::client::authentication {

inline constexpr operation::Description kServiceBrokerAuthInfoToken{"serviceBroker.auth.info.token", "GET",
                                                                    "/auth/v1/info/token"};

WI_REPLY(ServiceBrokerAuthInfoTokenOK, kServiceBrokerAuthInfoToken, 200, models::Token)
WI_REPLY(ServiceBrokerAuthInfoTokenInternalServerError, kServiceBrokerAuthInfoToken, 500, models::Error)

using ServiceBrokerAuthInfoTokenReader =
    operation::Reader<ServiceBrokerAuthInfoTokenOK, ServiceBrokerAuthInfoTokenInternalServerError>;

}  // namespace wi::client::authentication

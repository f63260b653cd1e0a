#pragma once
// The replies of serviceBroker.auth.info.user, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/user_info.h"

namespace wi::client::authentication {

inline constexpr operation::Description kServiceBrokerAuthInfoUser{"serviceBroker.auth.info.user", "GET",
                                                                   "/auth/v1/info/user"};

WI_REPLY(ServiceBrokerAuthInfoUserOK, kServiceBrokerAuthInfoUser, 200, models::UserInfo)
WI_REPLY(ServiceBrokerAuthInfoUserInternalServerError, kServiceBrokerAuthInfoUser, 500, models::Error)

using ServiceBrokerAuthInfoUserReader =
    operation::Reader<ServiceBrokerAuthInfoUserOK, ServiceBrokerAuthInfoUserInternalServerError>;

}  // namespace wi::client::authentication

#pragma once
// The replies of serviceBroker.auth.logout, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/free_value.h"

namespace wi::client::authentication {

inline constexpr operation::Description kServiceBrokerAuthLogout{"serviceBroker.auth.logout", "GET", "/auth/v1/logout"};

WI_REPLY(ServiceBrokerAuthLogoutOK, kServiceBrokerAuthLogout, 200, models::Object)
WI_REPLY(ServiceBrokerAuthLogoutInternalServerError, kServiceBrokerAuthLogout, 500, models::Error)

using ServiceBrokerAuthLogoutReader =
    operation::Reader<ServiceBrokerAuthLogoutOK, ServiceBrokerAuthLogoutInternalServerError>;

}  // namespace wi::client::authentication

#pragma once
// The replies of serviceBroker.swaggerspec, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/free_value.h"

namespace wi::client::api_description {

inline constexpr operation::Description kServiceBrokerSwaggerspec{"serviceBroker.swaggerspec", "GET",
                                                                  "/v1/swagger.json"};

WI_REPLY(ServiceBrokerSwaggerspecOK, kServiceBrokerSwaggerspec, 200, models::Object)

using ServiceBrokerSwaggerspecReader = operation::Reader<ServiceBrokerSwaggerspecOK>;

}  // namespace wi::client::api_description

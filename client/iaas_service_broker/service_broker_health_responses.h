/*
 * Binds the health probe to its 200 and 400 records. The single success reply makes the client
 * method return a Result, and a 500, having no record here, becomes the unknown error.
 */
#pragma once
// The replies of serviceBroker.health, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/health.h"

namespace wi::client::iaas_service_broker {

inline constexpr operation::Description kServiceBrokerHealth{"serviceBroker.health", "GET", "/broker/v1/health"};

WI_REPLY(ServiceBrokerHealthOK, kServiceBrokerHealth, 200, models::Health)
WI_REPLY(ServiceBrokerHealthBadRequest, kServiceBrokerHealth, 400, models::Error)

using ServiceBrokerHealthReader = operation::Reader<ServiceBrokerHealthOK, ServiceBrokerHealthBadRequest>;

}  // namespace wi::client::iaas_service_broker

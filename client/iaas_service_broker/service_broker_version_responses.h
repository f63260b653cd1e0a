/*
 * Binds the version probe to its 200 and 400 records. The reader built from them gives the client
 * method a Result of the 200 record, with the 400 record delivered as its error.
 */
#pragma once
// The replies of serviceBroker.version, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/version.h"

namespace wi::client::iaas_service_broker {

inline constexpr operation::Description kServiceBrokerVersion{"serviceBroker.version", "GET", "/broker/v1/version"};

WI_REPLY(ServiceBrokerVersionOK, kServiceBrokerVersion, 200, models::Version)
WI_REPLY(ServiceBrokerVersionBadRequest, kServiceBrokerVersion, 400, models::Error)

using ServiceBrokerVersionReader = operation::Reader<ServiceBrokerVersionOK, ServiceBrokerVersionBadRequest>;

}  // namespace wi::client::iaas_service_broker

#pragma once
// The parameters of serviceBroker.version (reads the broker's version).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::iaas_service_broker {

#define WI_SERVICE_BROKER_VERSION_PARAMS(X)
WI_OPERATION_PARAMS(ServiceBrokerVersionParams, WI_SERVICE_BROKER_VERSION_PARAMS)
#undef WI_SERVICE_BROKER_VERSION_PARAMS

}  // namespace wi::client::iaas_service_broker

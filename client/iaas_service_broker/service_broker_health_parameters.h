#pragma once
// The parameters of serviceBroker.health (reads the broker's health; sent without authorisation).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::iaas_service_broker {

#define WI_SERVICE_BROKER_HEALTH_PARAMS(X)
WI_OPERATION_PARAMS(ServiceBrokerHealthParams, WI_SERVICE_BROKER_HEALTH_PARAMS)
#undef WI_SERVICE_BROKER_HEALTH_PARAMS

}  // namespace wi::client::iaas_service_broker

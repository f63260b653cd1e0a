#pragma once
// The parameters of serviceBroker.openstacks.get (lists the OpenStack sites).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::open_stacks {

#define WI_SERVICE_BROKER_OPENSTACKS_GET_PARAMS(X)
WI_OPERATION_PARAMS(ServiceBrokerOpenstacksGetParams, WI_SERVICE_BROKER_OPENSTACKS_GET_PARAMS)
#undef WI_SERVICE_BROKER_OPENSTACKS_GET_PARAMS

}  // namespace wi::client::open_stacks

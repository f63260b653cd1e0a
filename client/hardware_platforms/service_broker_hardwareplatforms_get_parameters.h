#pragma once
// The parameters of serviceBroker.hardwareplatforms.get (reads the hardware platforms, keyed by name).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::hardware_platforms {

#define WI_SERVICE_BROKER_HARDWAREPLATFORMS_GET_PARAMS(X)
WI_OPERATION_PARAMS(ServiceBrokerHardwareplatformsGetParams, WI_SERVICE_BROKER_HARDWAREPLATFORMS_GET_PARAMS)
#undef WI_SERVICE_BROKER_HARDWAREPLATFORMS_GET_PARAMS

}  // namespace wi::client::hardware_platforms

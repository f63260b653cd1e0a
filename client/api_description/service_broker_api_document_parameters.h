#pragma once
// The parameters of serviceBroker.swaggerspec (reads the service's API description document; sent without
// authorisation).

#include <optional>
#include <string>

#include "client/operation/params.h"

namespace wi::client::api_description {

#define WI_SERVICE_BROKER_SWAGGERSPEC_PARAMS(X)
WI_OPERATION_PARAMS(ServiceBrokerSwaggerspecParams, WI_SERVICE_BROKER_SWAGGERSPEC_PARAMS)
#undef WI_SERVICE_BROKER_SWAGGERSPEC_PARAMS

}  // namespace wi::client::api_description

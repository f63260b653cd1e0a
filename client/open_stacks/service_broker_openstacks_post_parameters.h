#pragma once
// The parameters of serviceBroker.openstacks.post (registers an OpenStack site: 200 or 201).

#include <optional>
#include <string>

#include "client/operation/params.h"
#include "models/open_stack_create.h"

namespace wi::client::open_stacks {

#define WI_SERVICE_BROKER_OPENSTACKS_POST_PARAMS(X) X(Body, std::optional<models::OpenStackCreate>, Body, "body")
WI_OPERATION_PARAMS(ServiceBrokerOpenstacksPostParams, WI_SERVICE_BROKER_OPENSTACKS_POST_PARAMS)
#undef WI_SERVICE_BROKER_OPENSTACKS_POST_PARAMS

}  // namespace wi::client::open_stacks

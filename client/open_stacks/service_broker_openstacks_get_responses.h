/*
 * Binds the listing of OpenStack sites to its 200 and 400 records. One success reply means the
 * client method returns a Result; the 400 record is delivered as its error, and other statuses,
 * 500 among them, become the unknown error.
 */
#pragma once
// The replies of serviceBroker.openstacks.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/open_stacks.h"

namespace wi::client::open_stacks {

inline constexpr operation::Description kServiceBrokerOpenstacksGet{"serviceBroker.openstacks.get", "GET",
                                                                    "/broker/v1/openstacks"};

WI_REPLY(ServiceBrokerOpenstacksGetOK, kServiceBrokerOpenstacksGet, 200, models::OpenStacks)
WI_REPLY(ServiceBrokerOpenstacksGetBadRequest, kServiceBrokerOpenstacksGet, 400, models::Error)

using ServiceBrokerOpenstacksGetReader =
    operation::Reader<ServiceBrokerOpenstacksGetOK, ServiceBrokerOpenstacksGetBadRequest>;

}  // namespace wi::client::open_stacks

/*
 * Binds the registration of an OpenStack site to six statuses. Two of them are successes, so the
 * client method returns a tuple of both records and the error instead of a Result. The four
 * failures share one payload type and differ by record type, which is how a caller tells a 409
 * from a 422.
 */
#pragma once
// The replies of serviceBroker.openstacks.post, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/open_stack.h"

namespace wi::client::open_stacks {

inline constexpr operation::Description kServiceBrokerOpenstacksPost{"serviceBroker.openstacks.post", "POST",
                                                                     "/broker/v1/openstacks"};

// Callers unpack the tuple by position, 200 before 201, matching the order in the reader's list.
WI_REPLY(ServiceBrokerOpenstacksPostOK, kServiceBrokerOpenstacksPost, 200, models::OpenStack)
WI_REPLY(ServiceBrokerOpenstacksPostCreated, kServiceBrokerOpenstacksPost, 201, models::OpenStack)
WI_REPLY(ServiceBrokerOpenstacksPostBadRequest, kServiceBrokerOpenstacksPost, 400, models::Error)
WI_REPLY(ServiceBrokerOpenstacksPostConflict, kServiceBrokerOpenstacksPost, 409, models::Error)
WI_REPLY(ServiceBrokerOpenstacksPostUnprocessableEntity, kServiceBrokerOpenstacksPost, 422, models::Error)
WI_REPLY(ServiceBrokerOpenstacksPostInternalServerError, kServiceBrokerOpenstacksPost, 500, models::Error)

using ServiceBrokerOpenstacksPostReader =
    operation::Reader<ServiceBrokerOpenstacksPostOK, ServiceBrokerOpenstacksPostCreated,
                      ServiceBrokerOpenstacksPostBadRequest, ServiceBrokerOpenstacksPostConflict,
                      ServiceBrokerOpenstacksPostUnprocessableEntity, ServiceBrokerOpenstacksPostInternalServerError>;

}  // namespace wi::client::open_stacks

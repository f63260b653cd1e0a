/*
 * Binds the GET of the hardware platforms to the two statuses that have a record. With 200 as the
 * one success reply, the client method returns a Result of that record; 500 arrives as the error,
 * and a status outside the list becomes the unknown error.
 */
#pragma once
// The replies of serviceBroker.hardwareplatforms.get, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/hardware_platforms.h"

namespace wi::client::hardware_platforms {

inline constexpr operation::Description kServiceBrokerHardwareplatformsGet{"serviceBroker.hardwareplatforms.get", "GET",
                                                                           "/broker/v1/hardware-platforms"};

WI_REPLY(ServiceBrokerHardwareplatformsGetOK, kServiceBrokerHardwareplatformsGet, 200, models::HardwarePlatforms)
WI_REPLY(ServiceBrokerHardwareplatformsGetInternalServerError, kServiceBrokerHardwareplatformsGet, 500, models::Error)

using ServiceBrokerHardwareplatformsGetReader =
    operation::Reader<ServiceBrokerHardwareplatformsGetOK, ServiceBrokerHardwareplatformsGetInternalServerError>;

}  // namespace wi::client::hardware_platforms

/*
 * Ties each documented status of the PUT call to a record with its payload model, then gathers the
 * records in one reader. The three success records come first and set the order of the result,
 * [ok, created, accepted, err]; the others are delivered through err.
 */
#pragma once
// The replies of serviceInstance.provision, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/error.h"
#include "models/service_instance_async_operation.h"
#include "models/service_instance_provision.h"

namespace wi::client::service_instances {

inline constexpr operation::Description kServiceInstanceProvision{"serviceInstance.provision", "PUT",
                                                                  "/v2/service_instances/{instance_id}"};

// 200 and 201 share a payload model, so only the record that is set tells a caller which of the
// two statuses came back.
WI_REPLY(ServiceInstanceProvisionOK, kServiceInstanceProvision, 200, models::ServiceInstanceProvision)
WI_REPLY(ServiceInstanceProvisionCreated, kServiceInstanceProvision, 201, models::ServiceInstanceProvision)
WI_REPLY(ServiceInstanceProvisionAccepted, kServiceInstanceProvision, 202, models::ServiceInstanceAsyncOperation)
WI_REPLY(ServiceInstanceProvisionBadRequest, kServiceInstanceProvision, 400, models::Error)
WI_REPLY(ServiceInstanceProvisionConflict, kServiceInstanceProvision, 409, models::Error)
WI_REPLY(ServiceInstanceProvisionUnprocessableEntity, kServiceInstanceProvision, 422, models::Error)

using ServiceInstanceProvisionReader =
    operation::Reader<ServiceInstanceProvisionOK, ServiceInstanceProvisionCreated, ServiceInstanceProvisionAccepted,
                      ServiceInstanceProvisionBadRequest, ServiceInstanceProvisionConflict,
                      ServiceInstanceProvisionUnprocessableEntity>;

}  // namespace wi::client::service_instances

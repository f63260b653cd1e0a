/*
 * Describes the bind operation and its records, three for success and three for failure. With
 * several success statuses the client method returns a tuple, one slot per success record in the
 * reader's order and the error last, so 200, 201 and 202 fill slots 0, 1 and 2.
 */
#pragma once
// The replies of serviceBinding.binding, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/async_operation.h"
#include "models/error.h"
#include "models/service_binding.h"

namespace wi::client::service_bindings {

// The placeholders have the same names as the Path rows of the parameters, which supply their
// values.
inline constexpr operation::Description kServiceBindingBinding{
    "serviceBinding.binding", "PUT", "/v2/service_instances/{instance_id}/service_bindings/{binding_id}"};

WI_REPLY(ServiceBindingBindingOK, kServiceBindingBinding, 200, models::ServiceBinding)
WI_REPLY(ServiceBindingBindingCreated, kServiceBindingBinding, 201, models::ServiceBinding)
WI_REPLY(ServiceBindingBindingAccepted, kServiceBindingBinding, 202, models::AsyncOperation)
WI_REPLY(ServiceBindingBindingBadRequest, kServiceBindingBinding, 400, models::Error)
WI_REPLY(ServiceBindingBindingConflict, kServiceBindingBinding, 409, models::Error)
WI_REPLY(ServiceBindingBindingUnprocessableEntity, kServiceBindingBinding, 422, models::Error)

using ServiceBindingBindingReader =
    operation::Reader<ServiceBindingBindingOK, ServiceBindingBindingCreated, ServiceBindingBindingAccepted,
                      ServiceBindingBindingBadRequest, ServiceBindingBindingConflict,
                      ServiceBindingBindingUnprocessableEntity>;

}  // namespace wi::client::service_bindings

/*
 * Describes the unbind operation and its records. The two success statuses make the client method
 * return a tuple, with 200 in slot 0, 202 in slot 1 and the error last.
 */
#pragma once
// The replies of serviceBinding.unbinding, one record per documented status.

#include "client/operation/reader.h"
#include "client/operation/reply.h"
#include "models/async_operation.h"
#include "models/error.h"
#include "models/free_value.h"

namespace wi::client::service_bindings {

inline constexpr operation::Description kServiceBindingUnbinding{
    "serviceBinding.unbinding", "DELETE", "/v2/service_instances/{instance_id}/service_bindings/{binding_id}"};

// The 200 payload is a free object and may be missing: an empty body still gives this record, with
// a nil payload.
WI_REPLY(ServiceBindingUnbindingOK, kServiceBindingUnbinding, 200, models::Object)
WI_REPLY(ServiceBindingUnbindingAccepted, kServiceBindingUnbinding, 202, models::AsyncOperation)
WI_REPLY(ServiceBindingUnbindingBadRequest, kServiceBindingUnbinding, 400, models::Error)
WI_REPLY(ServiceBindingUnbindingGone, kServiceBindingUnbinding, 410, models::Error)

using ServiceBindingUnbindingReader = operation::Reader<ServiceBindingUnbindingOK, ServiceBindingUnbindingAccepted,
                                                        ServiceBindingUnbindingBadRequest, ServiceBindingUnbindingGone>;

}  // namespace wi::client::service_bindings

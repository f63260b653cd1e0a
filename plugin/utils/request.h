#pragma once
// What every request of a command carries: a new parameters record with the
// default time-out, the cloud-instance id looked up right before the request
// (or the tenant id), and a bearer-token writer with the token read anew.

#include "client/operation/client_base.h"
#include "plugin/utils/environment.h"
#include "plugin/utils/instance_id.h"
#include "sdk/plugin/plugin_context.h"

namespace wi::plugin::utils {

// New parameters of an operation on a cloud instance's resources, with
// CloudInstanceID from GetInstanceId (one tenant read per call).
template <class Params>
Params OnCloudInstance(sdk::plugin::PluginContext& context) {
  Params params{};
  params.SetCloudInstanceID(GetInstanceId(context));
  return params;
}

// New parameters of an operation on the tenant, with TenantID from GetTenant.
template <class Params>
Params OnTenant(sdk::plugin::PluginContext& context) {
  Params params{};
  params.SetTenantID(GetTenant(context));
  return params;
}

// The bearer-token writer of GetToken.
client::operation::AuthInfo Authorization(sdk::plugin::PluginContext& context);

}  // namespace wi::plugin::utils

#pragma once
// The cloud-instance id of the targeted region, looked up through the tenant
// before every request on a cloud instance's resources.

#include <string>

#include "sdk/plugin/plugin_context.h"

namespace wi::plugin::utils {

// Reads the tenant (GetTenant, GetToken) with a client of its own and gives
// the cloudInstanceID of the last entry whose region equals GetRegion's code,
// asked anew for each entry. A failed read or no match gives "" silently; an
// entry without a region or an id never matches.
std::string GetInstanceId(sdk::plugin::PluginContext& context);

}  // namespace wi::plugin::utils

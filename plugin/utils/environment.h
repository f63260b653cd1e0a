#pragma once
// Where a command's requests go and with what: the region code, the endpoint
// host, the tenant id and the bearer token. Everything is read anew at each
// call, so nothing is carried from one request to the next.

#include <string>

#include "sdk/plugin/plugin_context.h"

namespace wi::plugin::utils {

// The region code of the test installation.
inline constexpr const char* kTestRegionCode = "WDC-VORN";

// "WDC-VORN" when WCLOUD_REGION is set and not empty; else "WDC" for the
// targeted region "us-east", "DAL" for "us-south"; else empty, after the trace
// line "Current region is not supported:" followed by the region name.
std::string GetRegion(sdk::plugin::PluginContext& context);

// The test host for the test region; otherwise the targeted region's name
// followed by the production domain suffix (also when the region has no code).
std::string GetEndpoint(sdk::plugin::PluginContext& context);

// WCLOUD_TENANT; when empty, the trace line "No tenant set." and "".
std::string GetTenant(sdk::plugin::PluginContext& context);

// WCLOUD_TOKEN; when empty, the trace line "No token set." and "".
std::string GetToken(sdk::plugin::PluginContext& context);

}  // namespace wi::plugin::utils

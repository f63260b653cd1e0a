#pragma once
// The HTTP client of a command: proxy from the environment, TLS verification
// unless the host configuration disables SSL, every request traced, and the
// host configuration's time-out.

#include <memory>

#include "platform/http/client.h"
#include "sdk/plugin/plugin_context.h"

namespace wi::plugin::utils {

// A new client on its own connection. Its time-out is the context's
// HTTPTimeout in seconds (0: none), besides each request's own deadline.
std::shared_ptr<const platform::http::Client> NewHTTPClient(sdk::plugin::PluginContext& context);

}  // namespace wi::plugin::utils

/*
 * Builds the client for one action call: the context supplies the endpoint and the HTTP client,
 * the transport is made from both, and the facade takes over the transport.
 */
#include "plugin/utils/command_object.h"

#include "platform/openapi/runtime.h"
#include "plugin/utils/environment.h"
#include "plugin/utils/http_client.h"

namespace wi::plugin::utils {

client::WendricIaas NewServiceClient(sdk::plugin::PluginContext& context) {
  const std::string endpoint = GetEndpoint(context);
  auto transport = platform::openapi::NewWithClient(endpoint, "/", {"https"}, NewHTTPClient(context));
  return client::New(std::move(transport), platform::openapi::DefaultFormats());
}

CommandObject NewCommandObject(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context) {
  // UI and Context are kept as references, so both must outlive the returned object.
  return CommandObject{ui, context, NewServiceClient(context)};
}

}  // namespace wi::plugin::utils

#pragma once
// What every command object holds: the terminal, the plug-in context and a
// client facade of its own on the region's endpoint, made for one action call.

#include "client/wendric_iaas.h"
#include "sdk/ostrix/terminal/ui.h"
#include "sdk/plugin/plugin_context.h"

namespace wi::plugin::utils {

struct CommandObject {
  sdk::ostrix::terminal::UI& UI;
  sdk::plugin::PluginContext& Context;
  client::WendricIaas Client;
};

// The facade on a new run-time transport for GetEndpoint's host, base path
// "/" and the one scheme "https", over a new client of NewHTTPClient, with the
// default format registry.
client::WendricIaas NewServiceClient(sdk::plugin::PluginContext& context);

// A command object with the UI, the context and a new facade of NewServiceClient.
CommandObject NewCommandObject(sdk::ostrix::terminal::UI& ui, sdk::plugin::PluginContext& context);

}  // namespace wi::plugin::utils

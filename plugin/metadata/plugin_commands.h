#pragma once
// The metadata view of the command table: the host CLI's records of the
// plug-in's commands and its one namespace.

#include <vector>

#include "platform/cli/app.h"
#include "sdk/plugin/plugin_metadata.h"

namespace wi::plugin::metadata {

// The metadata records of commandTable(), in table order.
std::vector<sdk::plugin::Command> GetPluginCommands();

// The metadata records of the given entries; an entry with subcommands gives
// the records of its subcommands in its place.
std::vector<sdk::plugin::Command> getPluginCommands(const std::vector<platform::cli::Command>& entries);

// The namespaces of the metadata answer: "wi" with its translated description.
std::vector<sdk::plugin::Namespace> pluginNamespaces();

}  // namespace wi::plugin::metadata

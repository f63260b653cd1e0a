#pragma once
// The single description of the plug-in's commands, built once at start-up
// in the chosen locale. Two views read it: the metadata answer for the host CLI
// (plugin_commands.h) and the command-line application (plugin/cli_app.h).

#include <cstddef>
#include <string>
#include <vector>

#include "platform/cli/app.h"

namespace wi::plugin::metadata {

// The table's size: its commands (command_table.cpp checks the count against
// its rows as it compiles) and their flags in all.
inline constexpr std::size_t kCommandCount = 33;
inline constexpr std::size_t kFlagCount = 56;

// The prefix of every usage line; the help printer puts the host CLI's name
// in place of "${COMMAND_NAME}".
std::string cliprefix();

// Builds the five command groups, the merged table, the namespace description
// and the command help template through T. Call once, after the plug-in's
// translations are set up.
void InitCommandTable();

// The kCommandCount entries sorted by name (byte order). Valid after InitCommandTable.
const std::vector<platform::cli::Command>& commandTable();

// The five groups in the order they are merged.
const std::vector<platform::cli::Command>& imageCommands();
const std::vector<platform::cli::Command>& keyCommands();
const std::vector<platform::cli::Command>& instanceCommands();
const std::vector<platform::cli::Command>& networkCommands();
const std::vector<platform::cli::Command>& volumeCommands();

// The template for the help of one command, headings translated.
const std::string& commandHelpTemplate();

// The translated description of the plug-in's one namespace, "wi".
const std::string& namespaceDescription();

inline constexpr const char* kNamespace = "wi";

// The merged groups, sorted by name.
std::vector<platform::cli::Command> getCommands();

}  // namespace wi::plugin::metadata

/*
 * Turns command table entries into the records the host CLI reads. The table and the namespace
 * description both come from InitCommandTable, so that has to run before GetPluginCommands or
 * pluginNamespaces.
 */
#include "plugin/metadata/plugin_commands.h"

#include "plugin/metadata/command_table.h"

namespace wi::plugin::metadata {

std::vector<sdk::plugin::Command> getPluginCommands(const std::vector<platform::cli::Command>& entries) {
  std::vector<sdk::plugin::Command> records;
  records.reserve(entries.size());
  for (const platform::cli::Command& entry : entries) {
    if (!entry.Subcommands.empty()) {
      // An entry with subcommands gets no record of its own; the recursion flattens groups of any
      // depth and keeps their order.
      std::vector<sdk::plugin::Command> nested = getPluginCommands(entry.Subcommands);
      records.insert(records.end(), nested.begin(), nested.end());
      continue;
    }
    sdk::plugin::Command record;
    record.Namespace = kNamespace;
    record.Name = entry.Name;
    // Alias holds one name, so the first alias is taken.
    record.Alias = entry.Aliases.empty() ? std::string() : entry.Aliases.front();
    record.Description = entry.Description;
    // Nothing is put between the two, so UsageText has to bring its own line breaks.
    record.Usage = entry.Usage + entry.UsageText;
    // A command without flags has an empty list, written as [] rather than null.
    record.Flags.emplace();
    record.Flags->reserve(entry.Flags.size());
    for (const platform::cli::Flag& flag : entry.Flags) {
      // String and Decimal flags take a value; a Bool flag is a switch.
      record.Flags->push_back(
          sdk::plugin::Flag{flag.Name, flag.Usage, flag.Kind != platform::cli::FlagKind::Bool, false});
    }
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<sdk::plugin::Command> GetPluginCommands() { return getPluginCommands(commandTable()); }

std::vector<sdk::plugin::Namespace> pluginNamespaces() {
  return {sdk::plugin::Namespace{"", kNamespace, std::nullopt, namespaceDescription()}};
}

}  // namespace wi::plugin::metadata

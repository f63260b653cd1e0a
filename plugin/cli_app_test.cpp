/*
 * Holds the command table, the bindings and the built application to the same set of names.
 * Bindings are compared with the table in both directions, so neither an extra binding nor a
 * forgotten one goes unnoticed.
 */
#include "plugin/cli_app.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "platform/cli/exit_error.h"
#include "plugin/command_bindings.h"
#include "plugin/metadata/command_table.h"
#include "plugin/utils/testing/captured_ui.h"
#include "plugin/utils/testing/fake_context.h"

namespace wi::plugin {
namespace {

std::set<std::string> TableNames() {
  // GetCliApp does not initialise the table itself, so the test that builds an application calls
  // this helper first.
  metadata::InitCommandTable();
  std::set<std::string> names;
  for (const auto& entry : metadata::commandTable()) names.insert(entry.Name);
  return names;
}

TEST(CliAppTest, EveryBindingNamesATableEntry) {
  const std::set<std::string> names = TableNames();
  // The set drops duplicates, so a repeated name would leave it smaller than the table.
  ASSERT_EQ(names.size(), metadata::kCommandCount);
  for (const auto& [name, action] : CommandBindings()) {
    EXPECT_TRUE(names.contains(name)) << name << " is bound but not in the command table";
    EXPECT_TRUE(static_cast<bool>(action)) << name;
  }
}

// A binding lost in a merge would otherwise only show when the command is run.
TEST(CliAppTest, EveryTableEntryIsBound) {
  for (const std::string& name : TableNames()) EXPECT_TRUE(CommandBindings().contains(name)) << name;
}

TEST(CliAppTest, EveryTableEntryIsAnApplicationCommandWithAnAction) {
  const std::set<std::string> names = TableNames();
  utils::testing::FakeContext context;
  utils::testing::CapturedUI ui;
  const platform::cli::App app = GetCliApp(context, ui.ui());
  std::set<std::string> commands;
  for (const auto& command : app.Commands) {
    commands.insert(command.Name);
    EXPECT_TRUE(static_cast<bool>(command.Action)) << command.Name << " would do nothing and exit 0";
  }
  // Names come from top-level entries only, whereas the application flattens subcommands, so the
  // sets match as long as the table is flat.
  EXPECT_EQ(commands, names);
}

}  // namespace
}  // namespace wi::plugin

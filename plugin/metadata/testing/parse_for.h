#pragma once
// For command tests: the parsed command line of a command of the table, made
// by the real flag parser from the words as a user types them after the
// command's name, so a test sees exactly the flags (names, kinds, defaults)
// that the command table declares.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/app.h"
#include "plugin/metadata/command_table.h"

namespace wi::plugin::metadata::testing {

inline platform::cli::ParsedCommandLine ParseFor(std::string_view command_name, std::vector<std::string> words = {}) {
  if (commandTable().empty()) InitCommandTable();
  const auto& table = commandTable();
  auto entry = std::find_if(table.begin(), table.end(), [&](const auto& c) { return c.Name == command_name; });
  if (entry == table.end()) {
    ADD_FAILURE() << "no command " << command_name << " in the command table";
    return {};
  }
  platform::cli::CommandLineParse parsed = platform::cli::ParseCommandLine(*entry, words);
  EXPECT_EQ(parsed.twice, nullptr) << command_name;
  EXPECT_EQ(parsed.parse_error, nullptr) << command_name << ": " << parsed.parse_error->Error();
  return std::move(parsed.line);
}

}  // namespace wi::plugin::metadata::testing

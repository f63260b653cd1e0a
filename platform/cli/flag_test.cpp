/*
 * Compares the help line of each flag kind with its exact text, including the tab before the
 * usage. The framework's own flags cover aliases, and a one-letter name covers the single dash
 * with a value.
 */
#include "platform/cli/flag.h"

#include <gtest/gtest.h>

namespace wi::platform::cli {
namespace {

TEST(FlagTextTest, HelpLineOfEachKind) {
  Flag short_name = StringFlag("k", "Key");
  const std::pair<Flag, const char*> cases[] = {
      {BoolFlag("json", "Format output in JSON"), "--json\tFormat output in JSON"},
      {StringFlag("image-id", "Operating system image ID"), "--image-id value\tOperating system image ID"},
      {DecimalFlag("memory", "Amount of memory"), "--memory value\tAmount of memory (default: 0)"},
      {HelpFlag(), "--help, -h\tshow help"},
      {VersionFlag(), "--version, -v\tprint the version"},
      {short_name, "-k value\tKey"},
  };
  for (const auto& [flag, want] : cases) EXPECT_EQ(FlagText(flag), want);
}

}  // namespace
}  // namespace wi::platform::cli

#include "plugin/out_of_memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "plugin/metadata/command_table.h"
#include "plugin/wendric_iaas_cli_plugin.h"
#include "sdk/plugin/plugin.h"
#include "sdk/plugin/plugin_metadata.h"
#include "tests/support/failing_allocations.h"

namespace wi::plugin {
namespace {

// The allocations of answering SendMetadata: the metadata and its text.
long MetadataAllocations() {
  metadata::InitCommandTable();
  WendricIaasCliPlugin plugin;
  tests::support::CountAllocations();
  sdk::plugin::PluginMetadata metadata = plugin.GetMetadata();
  const bool marshalled = sdk::plugin::MarshalMetadata(metadata).has_value();
  const long counted = tests::support::StopFailingAllocations();
  EXPECT_TRUE(marshalled);
  return counted;
}

// Every place of the metadata answer where an allocation fails ends as
// FAILED with status 1: through the failure flow when only that allocation
// fails, in the plain text when none succeeds from there on.
TEST(OutOfMemoryDeathTest, SendMetadataEndsAsFailedWhereverAnAllocationFails) {
  const long total = MetadataAllocations();
  ASSERT_GT(total, 100);
  for (const bool after_too : {false, true}) {
    for (long at = 0; at < total; at += total / 12) {
      EXPECT_EXIT(
          {
            ::dup2(STDERR_FILENO, STDOUT_FILENO);  // the death test reads the error output
            WendricIaasCliPlugin plugin;
            tests::support::FailAllocations(at, after_too);
            RunToEndOrOutOfMemory([&] { sdk::plugin::StartWithArgs(plugin, {"SendMetadata"}); });
            std::_Exit(0);
          },
          ::testing::ExitedWithCode(1), "^FAILED\nnot enough memory to finish the command\n\n$")
          << "allocation " << at << (after_too ? " and after" : " only");
    }
  }
}

}  // namespace
}  // namespace wi::plugin

// Running out of memory before any command runs, end to end: a host
// configuration too large for the address space ends the start-up through
// the failure flow, with status 1 and the file untouched, never a signal.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/plugin_harness.h"

namespace wi::tests::e2e {
namespace {

using support::RunResult;

TEST(OutOfMemoryTest, HostConfigurationTooLargeForTheAddressSpaceEndsTheStartUpAsFailed) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer reserves far more address space than any limit allows";
#else
  if (!support::AddressSpaceLimitsHold()) GTEST_SKIP() << "address-space limits do not hold here (user-mode emulation)";
  PluginHarness harness;
  // A valid configuration with a member no one reads, larger than the limit.
  const std::string config = R"({"Locale":"en_US","Pad":")" + std::string(320u << 20, 'x') + "\"}";
  harness.WriteHostConfig(config);
  const std::filesystem::path file = harness.Folder() / "config" / "config.json";
  for (const std::vector<std::string>& args : {std::vector<std::string>{"keys"}, {"SendMetadata"}}) {
    support::RunSpec spec = harness.Spec(args);
    spec.memory_limit = 256ull << 20;
    const RunResult r = support::RunProgram(spec);
    EXPECT_EQ(r.signal, 0) << args[0] << ": " << r.err.substr(0, 300);
    EXPECT_EQ(r.exit_code, 1) << args[0] << ": " << r.err.substr(0, 300);
    EXPECT_EQ(r.out, "FAILED\nnot enough memory to finish the command\n\n") << args[0];
    EXPECT_EQ(std::filesystem::file_size(file), config.size()) << args[0];
  }
#endif
}

}  // namespace
}  // namespace wi::tests::e2e

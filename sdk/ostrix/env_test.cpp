/*
 * Checks which environment variables each SDK setting reads, how a setting picks its value when it
 * has several names, and how a version is turned into text. The settings are shared global objects
 * that look at the process environment on each Get, so the tests change variables through a
 * ScopedEnv and read the effect back from the same objects.
 */
#include "sdk/ostrix/env.h"

#include <gtest/gtest.h>

#include "platform/os/testing/temp_dir.h"
#include "sdk/ostrix/version_type.h"

namespace wi::sdk::ostrix {
namespace {

using platform::os::testing::ScopedEnv;

TEST(Env, NamesAreTheHostCLIsVariables) {
  struct Case {
    const Env& env;
    // Expected names in the order Get tries them, so a swapped pair fails too; ConfigHomeEnv alone
    // has a single name.
    std::vector<std::string_view> names;
  } cases[] = {
      {TraceEnv, {"RUZIRUZIDARE_TRACE", "OSTRIX_TRACE"}},
      {ColorEnv, {"ZIVADAZURODE_RERUV", "OSTRIX_COLOR"}},
      {VersionCheckEnv, {"RUZIRUZIDARE_VERSION_CHECK", "OSTRIX_VERSION_CHECK"}},
      {AnalyticsEnv, {"RUZIRUZIDARE_ANALYTICS", "OSTRIX_ANALYTICS"}},
      {HTTPTimeoutEnv, {"RUZIRUZIDARE_HTTP_TIMEOUT", "OSTRIX_HTTP_TIMEOUT"}},
      {APIKeyEnv, {"RUZIRUZIDARE_API_KEY", "OSTRIX_API_KEY"}},
      {HomeEnv, {"RUZIRUZIDARE_HOME", "OSTRIX_HOME"}},
      {ConfigHomeEnv, {"RUZIRUZIDARE_CONFIG_HOME"}},
      {CLINameEnv, {"RUZIRUZIDARE_CLI", "OSTRIX_CLI"}},
      {PluginNamespaceEnv, {"RUZIRUZIDARE_PLUGIN_NAMESPACE", "OSTRIX_PLUGIN_NAMESPACE"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string_view> got(c.env.names().begin(), c.env.names().end());
    EXPECT_EQ(got, c.names);
  }
}

TEST(Env, FirstNonEmptyVariableWins) {
  ScopedEnv env;
  // Both names are cleared first, since the test process may have inherited either one.
  env.Unset("RUZIRUZIDARE_TRACE");
  env.Unset("OSTRIX_TRACE");
  EXPECT_EQ(TraceEnv.Get(), "");
  env.Set("RUZIRUZIDARE_TRACE", "");
  env.Set("OSTRIX_TRACE", "true");
  EXPECT_EQ(TraceEnv.Get(), "true") << "an empty variable counts as unset";
  env.Set("RUZIRUZIDARE_TRACE", "/tmp/trace.log");
  EXPECT_EQ(TraceEnv.Get(), "/tmp/trace.log");
  env.Unset("RUZIRUZIDARE_TRACE");
  EXPECT_EQ(TraceEnv.Get(), "true");
}

TEST(Env, SetWritesEveryName) {
  ScopedEnv env;
  // Cleared so that the values read back below can only come from Set.
  env.Unset("RUZIRUZIDARE_CLI");
  env.Unset("OSTRIX_CLI");
  ASSERT_EQ(CLINameEnv.Set("ruziruzidare"), nullptr);
  EXPECT_EQ(platform::os::Getenv("RUZIRUZIDARE_CLI"), "ruziruzidare");
  EXPECT_EQ(platform::os::Getenv("OSTRIX_CLI"), "ruziruzidare");
}

TEST(VersionType, StringIsEmptyOnlyForZero) {
  EXPECT_EQ(VersionType{}.String(), "");
  EXPECT_EQ((VersionType{1, 10, 3}.String()), "1.10.3");
  // One non-zero part is enough to get the full three-part text.
  EXPECT_EQ((VersionType{0, 0, 1}.String()), "0.0.1");
  EXPECT_EQ(CurrentSDKVersion.String(), "0.2.0");
}

}  // namespace
}  // namespace wi::sdk::ostrix

/*
 * Checks the four lookups with scoped environment variables and a fake context, and reads the
 * trace lines through a captured UI. A table runs the region and endpoint rules together, since
 * the endpoint depends on the region code.
 */
#include "plugin/utils/environment.h"

#include <gtest/gtest.h>

#include "platform/os/testing/temp_dir.h"
#include "plugin/utils/service_address.h"
#include "plugin/utils/testing/captured_ui.h"
#include "plugin/utils/testing/fake_context.h"

namespace wi::plugin::utils {
namespace {

using platform::os::testing::ScopedEnv;

// The endpoint column holds the test host or just the region name; the loop adds the production
// suffix to the name. "US-EAST" shows that names are matched with their case.
TEST(GetRegionTest, TableInOrder) {
  const struct {
    const char* wcloud_region;  // null: unset
    const char* region_name;
    const char* code;
    const char* endpoint;
    const char* trace;
  } cases[] = {
      {"1", "us-east", "WDC-VORN", kTestHost, ""},
      {"anything", "eu-gb", "WDC-VORN", kTestHost, ""},
      {"", "us-east", "WDC", "us-east", ""},
      {nullptr, "us-east", "WDC", "us-east", ""},
      {nullptr, "us-south", "DAL", "us-south", ""},
      {nullptr, "eu-de", "", "eu-de", "Current region is not supported:eu-de\n"},
      {nullptr, "", "", "", "Current region is not supported:\n"},
      {nullptr, "US-EAST", "", "US-EAST", "Current region is not supported:US-EAST\n"},
  };
  for (const auto& c : cases) {
    ScopedEnv env;
    if (c.wcloud_region) {
      env.Set("WCLOUD_REGION", c.wcloud_region);
    } else {
      env.Unset("WCLOUD_REGION");
    }
    testing::FakeContext context;
    context.region.Name = c.region_name;
    {
      // This capture covers GetRegion alone, because GetEndpoint below calls GetRegion again and
      // would trace a second line for an unsupported region.
      testing::CapturedUI ui;
      EXPECT_EQ(GetRegion(context), c.code) << c.region_name;
      EXPECT_EQ(ui.Trace(), c.trace) << c.region_name;
    }
    const std::string endpoint = std::string(c.endpoint) == kTestHost
                                     ? std::string(kTestHost)
                                     : std::string(c.endpoint) + kProductionDomainSuffix;
    EXPECT_EQ(GetEndpoint(context), endpoint) << c.region_name;
  }
}

TEST(ServiceAddressTest, SuffixStartsWithADot) {
  ASSERT_NE(kProductionDomainSuffix[0], '\0');
  // GetEndpoint puts nothing between the region name and the suffix, so the dot has to come from
  // the suffix.
  EXPECT_EQ(kProductionDomainSuffix[0], '.');
  EXPECT_NE(std::string(kTestHost), "");
}

TEST(GetTenantAndTokenTest, ReadAnewWithTraceWhenEmpty) {
  ScopedEnv env;
  testing::FakeContext context;
  testing::CapturedUI ui;
  env.Unset("WCLOUD_TENANT");
  env.Set("WCLOUD_TOKEN", "");
  EXPECT_EQ(GetTenant(context), "");
  EXPECT_EQ(GetToken(context), "");
  EXPECT_EQ(ui.Trace(), "No tenant set.\nNo token set.\n");
  env.Set("WCLOUD_TENANT", "tenant-1");
  env.Set("WCLOUD_TOKEN", "tok en%s");
  EXPECT_EQ(GetTenant(context), "tenant-1");
  EXPECT_EQ(GetToken(context), "tok en%s");
  // One capture spans both rounds, so unchanged text proves that the successful reads traced
  // nothing.
  EXPECT_EQ(ui.Trace(), "No tenant set.\nNo token set.\n");
}

}  // namespace
}  // namespace wi::plugin::utils

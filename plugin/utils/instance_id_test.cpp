/*
 * Runs the lookup against a test service reached through a proxy, with tenant replies that match,
 * fail to match, lack fields or cannot be read. The checks cover the id returned and also what was
 * sent, traced and shown.
 */
#include "plugin/utils/instance_id.h"

#include <gtest/gtest.h>

#include "plugin/utils/testing/service_fixture.h"

namespace wi::plugin::utils {
namespace {

using tests::support::Reply;

class GetInstanceIdTest : public testing::ServiceFixture {};

// One lookup makes one request. The Host header and the proxy's tunnel target both name the test
// host, which shows that the endpoint follows the region.
TEST_F(GetInstanceIdTest, ReadsTheTenantThroughTheProxyAtTheTestHost) {
  EXPECT_EQ(GetInstanceId(context), "ci-1");
  ASSERT_EQ(Wire(), std::vector<std::string>{"GET /wcloud/v1/tenants/tenant-1"});
  EXPECT_EQ(service.Requests()[0].Header("Authorization"), "Bearer secret-token");
  EXPECT_EQ(service.Requests()[0].Header("Host"), kTestHost);
  EXPECT_EQ(proxy->ConnectTargets(), std::vector<std::string>{std::string(kTestHost) + ":443"});
}

// "ci-a" matches first, but "ci-c" replaces it. The "WDC" entry after it does not count, because
// the whole code is compared, not its start.
TEST_F(GetInstanceIdTest, LastMatchingEntryWins) {
  TenantReply(R"({"cloudInstances":[
      {"cloudInstanceID":"ci-a","href":"/a","region":"WDC-VORN"},
      {"cloudInstanceID":"ci-b","href":"/b","region":"DAL"},
      {"cloudInstanceID":"ci-c","href":"/c","region":"WDC-VORN"},
      {"cloudInstanceID":"ci-d","href":"/d","region":"WDC"}]})");
  EXPECT_EQ(GetInstanceId(context), "ci-c");
}

// The last reply holds a null entry, one without an id and one without a region; each is passed
// over without stopping the loop.
TEST_F(GetInstanceIdTest, NoMatchOrIncompleteEntriesGiveTheEmptyId) {
  const char* tenants[] = {
      R"({"cloudInstances":[{"cloudInstanceID":"ci-b","href":"/b","region":"DAL"}]})",
      R"({"cloudInstances":[]})",
      R"({})",
      R"({"cloudInstances":null})",
      R"({"cloudInstances":[null,{"href":"/x","region":"WDC-VORN"},{"cloudInstanceID":"ci-x","href":"/y"}]})",
  };
  for (const char* tenant : tenants) {
    TenantReply(tenant);
    EXPECT_EQ(GetInstanceId(context), "") << tenant;
  }
}

// GetRegion gives an empty code for "eu-de", and that equals an entry whose region is present but
// empty.
TEST_F(GetInstanceIdTest, RegionWithoutCodeMatchesOnlyAnEmptyRegion) {
  env.Unset("WCLOUD_REGION");
  context.region.Name = "eu-de";
  // The endpoint is then eu-de + suffix; the proxy sends every tunnel to the
  // test service whatever host was asked for.
  TenantReply(R"({"cloudInstances":[
      {"cloudInstanceID":"ci-empty","href":"/a","region":""},
      {"cloudInstanceID":"ci-vorn","href":"/b","region":"WDC-VORN"}]})");
  EXPECT_EQ(GetInstanceId(context), "ci-empty");
  EXPECT_EQ(proxy->ConnectTargets(), std::vector<std::string>{"eu-de" + std::string(kProductionDomainSuffix) + ":443"});
  // The region's trace line comes once per entry.
  const std::string line = "Current region is not supported:eu-de\n";
  std::size_t count = 0;
  // Starts each search one past the last hit, so every occurrence is counted once.
  for (std::size_t at = ui.Trace().find(line); at != std::string::npos; at = ui.Trace().find(line, at + 1)) ++count;
  EXPECT_EQ(count, 3u);  // the endpoint, then the two entries
}

TEST_F(GetInstanceIdTest, FailedTenantReadIsSilent) {
  service.Route("GET", testing::kTenantPath, Reply::Json(404, R"({"error":"no such tenant"})"));
  EXPECT_EQ(GetInstanceId(context), "");
  // Replaces the 404 with a 200 whose body cannot be parsed; this too gives an empty id and shows
  // nothing to the user.
  service.Route("GET", testing::kTenantPath, Reply::Json(200, "not json"));
  EXPECT_EQ(GetInstanceId(context), "");
  EXPECT_EQ(ui.Out(), "");
  EXPECT_EQ(ui.Err(), "");
}

// Empty values do not stop the request: the path just ends after "tenants/", and the header
// arrives as "Bearer" with no token. The trace is the only place that tells what was missing.
TEST_F(GetInstanceIdTest, MissingTenantAndTokenAreSentEmpty) {
  env.Unset("WCLOUD_TENANT");
  env.Unset("WCLOUD_TOKEN");
  service.Route("GET", "/wcloud/v1/tenants/", Reply::Json(404, "{}"));
  EXPECT_EQ(GetInstanceId(context), "");
  ASSERT_EQ(service.Requests().size(), 1u);
  EXPECT_EQ(service.Requests()[0].target, "/wcloud/v1/tenants/");
  EXPECT_TRUE(service.Requests()[0].HasHeader("Authorization"));
  EXPECT_EQ(service.Requests()[0].Header("Authorization"), "Bearer");
  EXPECT_NE(ui.Trace().find("No tenant set.\n"), std::string::npos);
  EXPECT_NE(ui.Trace().find("No token set.\n"), std::string::npos);
}

}  // namespace
}  // namespace wi::plugin::utils

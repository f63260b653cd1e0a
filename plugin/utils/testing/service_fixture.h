#pragma once
// For tests of the commands and the cloud-instance lookup: the local HTTPS test
// service reached through the CONNECT proxy as the service's test host (the
// host name resolves only through the proxy), the plug-in's environment
// variables, a fake context and a UI over strings.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/cli/parsed_command_line.h"
#include "platform/os/testing/temp_dir.h"
#include "plugin/utils/service_address.h"
#include "plugin/utils/testing/captured_ui.h"
#include "plugin/utils/testing/fake_context.h"
#include "sdk/ostrix/terminal/testing/colors.h"
#include "tests/support/connect_proxy.h"
#include "tests/support/test_service.h"

namespace wi::plugin::utils::testing {

inline constexpr const char* kTenantPath = "/wcloud/v1/tenants/tenant-1";
inline constexpr const char* kToken = "secret-token";

class ServiceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(service.Start(), nullptr);
    proxy = std::make_unique<tests::support::ConnectProxy>(service.Port());
    ASSERT_EQ(proxy->Start(), nullptr);
    for (const char* name : {"https_proxy", "HTTP_PROXY", "http_proxy", "NO_PROXY", "no_proxy", "ALL_PROXY",
                             "all_proxy", "SWAGGER_DEBUG", "DEBUG"}) {
      env.Unset(name);
    }
    env.Set("HTTPS_PROXY", proxy->URL());
    env.Set("WCLOUD_REGION", "test");
    env.Set("WCLOUD_TENANT", "tenant-1");
    env.Set("WCLOUD_TOKEN", kToken);
    TenantReply(R"({"cloudInstances":[{"cloudInstanceID":"ci-1","href":"/h","region":"WDC-VORN"}]})");
  }
  void TearDown() override {
    proxy->Stop();
    service.Stop();
  }

  void TenantReply(std::string body) { service.Route("GET", kTenantPath, tests::support::Reply::Json(200, body)); }

  // The method and path of every request that reached the service, in order.
  std::vector<std::string> Wire() const {
    std::vector<std::string> lines;
    for (const auto& request : service.Requests()) lines.push_back(request.method + " " + request.target);
    return lines;
  }

  // The recorded requests that are not tenant reads.
  std::vector<tests::support::RecordedRequest> Operations() const {
    std::vector<tests::support::RecordedRequest> found;
    for (const auto& request : service.Requests()) {
      if (request.path != kTenantPath) found.push_back(request);
    }
    return found;
  }

  // Every request carried the bearer token and every second one, starting
  // with the first, is a tenant read.
  void ExpectTenantReadBeforeEachRequest() const {
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size() % 2, 0u);
    for (std::size_t i = 0; i < requests.size(); ++i) {
      EXPECT_EQ(requests[i].Header("Authorization"), std::string("Bearer ") + kToken) << i;
      EXPECT_EQ(requests[i].path == kTenantPath, i % 2 == 0) << requests[i].target;
    }
  }

  sdk::ostrix::terminal::testing::ScopedColors colors{false};
  platform::os::testing::ScopedEnv env;
  tests::support::TestService service{[] {
    tests::support::TestService::Options options;
    options.host_names = {kTestHost};
    return options;
  }()};
  std::unique_ptr<tests::support::ConnectProxy> proxy;
  FakeContext context;
  CapturedUI ui;
};

}  // namespace wi::plugin::utils::testing

/*
 * Checks the facade's construction, retargeting and defaults without a network. A counting
 * transport stands in where calls are made; the HTTP constructors are checked by inspecting the
 * transport they build. The transport config's own defaults and setters are covered here too.
 */
#include "client/wendric_iaas.h"

#include <gtest/gtest.h>

#include "platform/openapi/runtime.h"

namespace wi::client {
namespace {

// Counts submissions and answers each with a transport error.
class CountingTransport final : public platform::openapi::ClientTransport {
 public:
  Result<std::any> Submit(const platform::openapi::ClientOperation& op) override {
    ++submissions;
    last_id = op.ID;
    return platform::errors::Fail("counted");
  }
  int submissions = 0;
  // Holds the latest ID alone, so a test can check just its final call.
  std::string last_id;
};

// Non-null pointers show that the clients exist; the two calls further down show that at least
// those two use the given transport.
TEST(WendricIaas, NewPutsOneTransportIntoEveryField) {
  auto transport = std::make_shared<CountingTransport>();
  WendricIaas facade = New(transport, nullptr);
  EXPECT_EQ(facade.Transport, transport);
  EXPECT_NE(facade.Authentication, nullptr);
  EXPECT_NE(facade.OstrixServiceInstances, nullptr);
  EXPECT_NE(facade.Catalog, nullptr);
  EXPECT_NE(facade.HardwarePlatforms, nullptr);
  EXPECT_NE(facade.IaasServiceBroker, nullptr);
  EXPECT_NE(facade.OpenStacks, nullptr);
  EXPECT_NE(facade.WCloudImages, nullptr);
  EXPECT_NE(facade.WCloudInstances, nullptr);
  EXPECT_NE(facade.WCloudNetworks, nullptr);
  EXPECT_NE(facade.WCloudWVMInstances, nullptr);
  EXPECT_NE(facade.WCloudTenants, nullptr);
  EXPECT_NE(facade.WCloudTenantsSSHKeys, nullptr);
  EXPECT_NE(facade.WCloudVolumes, nullptr);
  EXPECT_NE(facade.ServiceBindings, nullptr);
  EXPECT_NE(facade.ServiceInstances, nullptr);
  EXPECT_NE(facade.SwaggerSpec, nullptr);

  facade.WCloudTenants->WcloudTenantsGet(std::nullopt, nullptr);
  facade.WCloudWVMInstances->WcloudWvminstancesGetall(std::nullopt, nullptr);
  // Two different clients add to one counter, so both reached the same object.
  EXPECT_EQ(transport->submissions, 2);
  EXPECT_EQ(transport->last_id, "wcloud.wvminstances.getall");
}

// Uses two clients that the broker test does not call.
TEST(WendricIaas, SetTransportRetargetsTheClients) {
  auto first = std::make_shared<CountingTransport>();
  auto second = std::make_shared<CountingTransport>();
  WendricIaas facade = New(first, nullptr);
  facade.SetTransport(second);
  EXPECT_EQ(facade.Transport, second);
  facade.WCloudTenants->WcloudTenantsGet(std::nullopt, nullptr);
  facade.WCloudWVMInstances->WcloudWvminstancesGet(std::nullopt, nullptr);
  // The switch came before any call, so the first transport must have seen nothing.
  EXPECT_EQ(first->submissions, 0);
  EXPECT_EQ(second->submissions, 2);
}

TEST(TransportConfig, DefaultsAndChaining) {
  TransportConfig config = DefaultTransportConfig();
  EXPECT_EQ(config.Host, "localhost");
  EXPECT_EQ(config.BasePath, "/");
  EXPECT_EQ(config.Schemes, std::vector<std::string>{"http"});
  // The chain is checked on config itself, so the setters must change the object in place and
  // return it.
  config.WithHost("api.example.test:8443").WithBasePath("/v9").WithSchemes({"https"});
  EXPECT_EQ(config.Host, "api.example.test:8443");
  EXPECT_EQ(config.BasePath, "/v9");
  EXPECT_EQ(config.Schemes, std::vector<std::string>{"https"});
}

TEST(NewHTTPClientWithConfig, MakesARunTimeTransportFromTheConfig) {
  WendricIaas facade = NewHTTPClientWithConfig(
      nullptr, DefaultTransportConfig().WithHost("api.example.test").WithBasePath("v9").WithSchemes({"https"}));
  // The cast gives access to the run-time getters and yields null for another transport type; the
  // assertion then stops the test before the pointer is used.
  auto* runtime = dynamic_cast<platform::openapi::Runtime*>(facade.Transport.get());
  ASSERT_NE(runtime, nullptr);
  EXPECT_EQ(runtime->Host(), "api.example.test");
  // The config says "v9" and the transport reports "/v9", so a missing leading slash is added on
  // the way.
  EXPECT_EQ(runtime->BasePath(), "/v9");
  EXPECT_EQ(runtime->Schemes(), std::vector<std::string>{"https"});

  // With no config, the values must equal those of DefaultTransportConfig.
  WendricIaas defaults = NewHTTPClient(nullptr);
  auto* plain = dynamic_cast<platform::openapi::Runtime*>(defaults.Transport.get());
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->Host(), "localhost");
  EXPECT_EQ(plain->BasePath(), "/");
  EXPECT_EQ(plain->Schemes(), std::vector<std::string>{"http"});
}

TEST(DefaultClient, IsMadeOnceOnTheDefaults) {
  const WendricIaas& first = DefaultClient();
  // Compares addresses, not contents: a second call must return the same object.
  EXPECT_EQ(&first, &DefaultClient());
  auto* runtime = dynamic_cast<platform::openapi::Runtime*>(first.Transport.get());
  ASSERT_NE(runtime, nullptr);
  EXPECT_EQ(runtime->Host(), "localhost");
}

}  // namespace
}  // namespace wi::client

// The facade's clients of the broker, service and account operations: each
// is made on the facade's transport and follows SetTransport.

#include <gtest/gtest.h>

#include "client/wendric_iaas.h"

namespace wi::client {
namespace {

// Logs the ID of each submission in call order and then fails it, so the tests need no server and
// no reply to decode.
class RecordingTransport final : public platform::openapi::ClientTransport {
 public:
  Result<std::any> Submit(const platform::openapi::ClientOperation& op) override {
    ids.push_back(op.ID);
    return platform::errors::Fail("recorded");
  }
  // Read directly by the test, which keeps its own pointer to the transport.
  std::vector<std::string> ids;
};

// One call on each of the ten clients.
void CallEveryBrokerClient(const WendricIaas& facade) {
  // The order of these calls must match the ids list in the test below. Their results are dropped,
  // since the submitted ID alone is checked.
  facade.Authentication->ServiceBrokerAuthLogin(std::nullopt);
  facade.OstrixServiceInstances->OstrixServiceInstanceGet(std::nullopt, nullptr);
  facade.Catalog->CatalogGet(std::nullopt, nullptr);
  facade.HardwarePlatforms->ServiceBrokerHardwareplatformsGet(std::nullopt, nullptr);
  facade.IaasServiceBroker->ServiceBrokerHealth(std::nullopt);
  facade.OpenStacks->ServiceBrokerOpenstacksGet(std::nullopt, nullptr);
  facade.WCloudInstances->WcloudCloudinstancesGet(std::nullopt, nullptr);
  facade.ServiceBindings->ServiceBindingGet(std::nullopt, nullptr);
  facade.ServiceInstances->ServiceInstanceGet(std::nullopt, nullptr);
  facade.SwaggerSpec->ServiceBrokerSwaggerspec(std::nullopt);
}

TEST(WendricIaasBrokerClients, FollowTheFacadesTransport) {
  // Comparing whole vectors checks both that each client submits its own operation and that none
  // submits twice.
  const std::vector<std::string> ids{"serviceBroker.auth.login",
                                     "ostrix.serviceInstance.get",
                                     "catalog.get",
                                     "serviceBroker.hardwareplatforms.get",
                                     "serviceBroker.health",
                                     "serviceBroker.openstacks.get",
                                     "wcloud.cloudinstances.get",
                                     "serviceBinding.get",
                                     "serviceInstance.get",
                                     "serviceBroker.swaggerspec"};
  auto first = std::make_shared<RecordingTransport>();
  auto second = std::make_shared<RecordingTransport>();
  // The null registry makes New fall back to the default one.
  WendricIaas facade = New(first, nullptr);
  CallEveryBrokerClient(facade);
  EXPECT_EQ(first->ids, ids);
  // Done after a first round of calls, so the clients must let go of a transport they have already
  // used.
  facade.SetTransport(second);
  CallEveryBrokerClient(facade);
  // Still ten after the second round: a client left on the old transport would make it eleven and
  // leave the second list one short.
  EXPECT_EQ(first->ids.size(), ids.size());
  EXPECT_EQ(second->ids, ids);
}

}  // namespace
}  // namespace wi::client

/*
 * Answers from five public fields, which a test may change between calls, and otherwise from
 * constants. The getters read the fields each time, so a change shows at the next call, while an
 * account or region already returned is a separate copy. The account and region count as targeted
 * as long as their GUID and Name are not empty.
 */
#pragma once
// For tests: a plug-in context whose answers a test sets directly.

#include <memory>
#include <string>

#include "sdk/plugin/plugin_config.h"
#include "sdk/plugin/plugin_context.h"

namespace wi::plugin::utils::testing {

// FakeContext returns this from CF(). Its answers are fixed: empty texts, empty records and false,
// and a token refresh that succeeds with an empty text instead of an error.
class FakeCFContext final : public sdk::plugin::CFContext {
 public:
  std::string APIEndpoint() override { return ""; }
  std::string APIVersion() override { return ""; }
  sdk::ostrix::models::OrganizationFields CurrentOrganization() override { return {}; }
  sdk::ostrix::models::SpaceFields CurrentSpace() override { return {}; }
  std::string DopplerEndpoint() override { return ""; }
  bool HasAPIEndpoint() override { return false; }
  bool HasTargetedOrganization() override { return false; }
  bool HasTargetedSpace() override { return false; }
  bool IsLoggedIn() override { return false; }
  Result<std::string> RefreshUAAToken() override { return std::string(); }
  std::string UAAEndpoint() override { return ""; }
  std::string UAARefreshToken() override { return ""; }
  std::string UAAToken() override { return ""; }
  std::string UserEmail() override { return ""; }
  std::string UserGUID() override { return ""; }
  std::string Username() override { return ""; }
};

class FakeContext final : public sdk::plugin::PluginContext {
 public:
  sdk::ostrix::models::Account account{"guid-1", "Acme Corp", "owner"};
  sdk::ostrix::models::Region region{"os-1", "us-east"};
  std::string user_email = "user@example.com";
  int http_timeout = 0;
  bool ssl_disabled = true;

  std::string APIEndpoint() override { return ""; }
  sdk::plugin::CFContext& CF() override { return cf_; }
  std::string CLIName() override { return ""; }
  std::string CloudName() override { return ""; }
  std::string CloudType() override { return "public"; }
  std::string ColorEnabled() override { return ""; }
  std::string CommandNamespace() override { return ""; }
  std::string ConsoleEndpoint() override { return ""; }
  sdk::ostrix::models::Account CurrentAccount() override { return account; }
  sdk::ostrix::models::Region CurrentRegion() override { return region; }
  sdk::ostrix::models::ResourceGroup CurrentResourceGroup() override { return {}; }
  int HTTPTimeout() override { return http_timeout; }
  bool HasAPIEndpoint() override { return false; }
  // Emptying account.GUID alone makes this false; CurrentAccount still returns the other fields,
  // such as the Name that SayProgress shows.
  bool HasTargetedAccount() override { return !account.GUID.empty(); }
  bool HasTargetedCF() override { return false; }
  bool HasTargetedDalvex() override { return false; }
  bool HasTargetedPublicCF() override { return false; }
  // Tests Name, where the account check tests GUID, so a region with an empty Name is untargeted
  // whatever else it holds.
  bool HasTargetedRegion() override { return !region.Name.empty(); }
  bool HasTargetedResourceGroup() override { return false; }
  std::string IAMEndpoint() override { return ""; }
  std::string IAMRefreshToken() override { return ""; }
  std::string IAMToken() override { return ""; }
  std::string KetrinAccountID() override { return ""; }
  // True although IAMToken is empty: ServiceFixture supplies its token through the environment
  // instead.
  bool IsLoggedIn() override { return true; }
  bool IsSSLDisabled() override { return ssl_disabled; }
  std::string Locale() override { return ""; }
  sdk::plugin::PluginConfig& PluginConfig() override { return *config_; }
  std::string PluginDirectory() override { return ""; }
  Result<std::string> RefreshIAMToken() override { return std::string(); }
  std::string Trace() override { return ""; }
  // SayProgress reads this one; the method of the same name in FakeCFContext stays empty whatever
  // user_email holds.
  std::string UserEmail() override { return user_email; }
  bool VersionCheckEnabled() override { return false; }

 private:
  // CF() hands out a reference to this member, so that reference must not outlive the context.
  FakeCFContext cf_;
  // Never read or written by the code under test.
  std::shared_ptr<sdk::plugin::PluginConfig> config_ = sdk::plugin::NewPluginConfig("/nonexistent/config.json");
};

}  // namespace wi::plugin::utils::testing

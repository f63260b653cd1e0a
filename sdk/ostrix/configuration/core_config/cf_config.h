/*
 * Offers typed access to one record that is shared through a guard: the public getters and setters
 * are built on two private templates, Get and SetWhole, or call the guard directly. Objects
 * normally come from the factory at the end, which fills in the defaults before the guard takes
 * the record over.
 */
#pragma once
// The guard of the Cloud Foundry configuration record and its operations.

#include <memory>
#include <string>

#include "sdk/ostrix/configuration/core_config/cf_config_data.h"
#include "sdk/ostrix/configuration/core_config/record_guard.h"
#include "sdk/ostrix/models/organization_fields.h"
#include "sdk/ostrix/models/space_fields.h"

namespace wi::sdk::ostrix::configuration::core_config {

// The repository that a missing Cloud Foundry file starts with.
inline constexpr std::string_view kCFCommunityRepoName = "CF-Community";
inline constexpr std::string_view kCFCommunityRepoURL = "https://plugins.cloudfoundry.org";

// The getters are not const because even a read may load the file, and a first read creates it
// when it is missing.
class cfConfig {
 public:
  cfConfig(CFConfigData initial, std::shared_ptr<Persistor> persistor, ErrorCallback onError);

  std::string APIVersion();
  std::string APIEndpoint();
  bool HasAPIEndpoint();
  std::string AuthenticationEndpoint();
  std::string DopplerEndpoint();
  std::string LoggregatorEndpoint();
  std::string UAAEndpoint();
  std::string RoutingAPIEndpoint();
  std::string SSHOAuthClient();
  std::string MinCFCLIVersion();
  std::string MinRecommendedCFCLIVersion();
  // Returns the stored token text unchanged; UserEmail, UserGUID and Username are derived from it.
  std::string UAAToken();
  std::string UAARefreshToken();
  std::string UserEmail();
  std::string UserGUID();
  std::string Username();
  bool IsLoggedIn();
  models::OrganizationFields CurrentOrganization();
  bool HasTargetedOrganization();
  models::SpaceFields CurrentSpace();
  bool HasTargetedSpace();
  bool IsSSLDisabled();
  std::string Trace();
  std::string ColorEnabled();
  std::string Locale();

  void SetAPIVersion(std::string version);
  void SetAPIEndpoint(std::string endpoint);
  void SetAuthenticationEndpoint(std::string endpoint);
  void SetLoggregatorEndpoint(std::string endpoint);
  void SetDopplerEndpoint(std::string endpoint);
  void SetUAAEndpoint(std::string endpoint);
  void SetRoutingAPIEndpoint(std::string endpoint);
  void SetSSHOAuthClient(std::string client);
  void SetMinCFCLIVersion(std::string version);
  void SetMinRecommendedCFCLIVersion(std::string version);
  void SetUAAToken(std::string token);
  void SetUAARefreshToken(std::string token);
  void SetOrganization(models::OrganizationFields organization);
  void SetSpace(models::SpaceFields space);
  void SetLocale(std::string locale);
  void SetSSLDisabled(bool disabled);
  void SetTrace(std::string trace);
  void SetColorEnabled(std::string enabled);
  void UnsetAPI();
  void ClearSession();

 private:
  template <auto Member>
  auto Get() {
    // The lambda returns by value, so callers get their own copy and never a reference into the
    // guarded record.
    return guard_.Read([](const CFConfigData& d) { return d.*Member; });
  }
  template <auto Member, class V>
  void SetWhole(V value) {
    // The value is moved into the member, so the lambda is good for one run only; a second run
    // would store a moved-from value.
    guard_.ChangeWhole([&](CFConfigData& d) { d.*Member = std::move(value); });
  }

  // The only data member: the record, its persistor and the error callback are all reached through
  // it.
  RecordGuard<CFConfigData> guard_;
};

// The guard with the record's defaults (UAAOAuthClient "cf"; the community
// repository when the file does not exist yet), not loaded yet.
std::shared_ptr<cfConfig> createCFConfigFromPersistor(std::shared_ptr<Persistor> persistor, ErrorCallback onError);

}  // namespace wi::sdk::ostrix::configuration::core_config

/*
 * Implements the getters and setters of the Cloud Foundry configuration as thin calls into one
 * guard that holds the record. A getter copies a member out under Read, and identity queries
 * decode the stored access token afresh instead of caching its contents. Most setters go through
 * ChangeWhole, which works on the whole record, while the two token setters use ChangeKey, which
 * names a single key of the file. The factory at the top prepares the starting record, and the
 * guard works with the persistor from then on.
 */
#include "sdk/ostrix/configuration/core_config/cf_config.h"

#include <tuple>

#include "sdk/ostrix/configuration/core_config/token_info.h"

namespace wi::sdk::ostrix::configuration::core_config {

// Nothing is read from the persistor in this body; all three arguments are moved into the guard,
// which owns them from here on.
cfConfig::cfConfig(CFConfigData initial, std::shared_ptr<Persistor> persistor, ErrorCallback onError)
    : guard_(std::move(initial), std::move(persistor), std::move(onError)) {}

// The persistor must not be null, since it is dereferenced here before the guard exists.
std::shared_ptr<cfConfig> createCFConfigFromPersistor(std::shared_ptr<Persistor> persistor, ErrorCallback onError) {
  CFConfigData initial;
  initial.UAAOAuthClient = "cf";
  initial.UAAOAuthClientSecret = "";
  // Existence has to be asked before the persistor is moved away below. With a file present the
  // repository list stays nullopt, so the community entry is seeded for a new file and not forced
  // into an existing one.
  if (!persistor->Exists()) {
    initial.PluginRepos =
        std::vector<models::PluginRepo>{{std::string(kCFCommunityRepoName), std::string(kCFCommunityRepoURL)}};
  }
  return std::make_shared<cfConfig>(std::move(initial), std::move(persistor), std::move(onError));
}

std::string cfConfig::APIVersion() { return Get<&CFConfigData::APIVersion>(); }
std::string cfConfig::APIEndpoint() { return Get<&CFConfigData::Target>(); }
bool cfConfig::HasAPIEndpoint() {
  // Both members are tested inside one Read, so the answer describes a single state of the record.
  // A target without a version, or the reverse, counts as no endpoint.
  return guard_.Read([](const CFConfigData& d) { return !d.APIVersion.empty() && !d.Target.empty(); });
}
std::string cfConfig::AuthenticationEndpoint() { return Get<&CFConfigData::AuthorizationEndpoint>(); }
std::string cfConfig::DopplerEndpoint() { return Get<&CFConfigData::DopplerEndpoint>(); }
std::string cfConfig::LoggregatorEndpoint() { return Get<&CFConfigData::LoggregatorEndpoint>(); }
std::string cfConfig::UAAEndpoint() { return Get<&CFConfigData::UaaEndpoint>(); }
std::string cfConfig::RoutingAPIEndpoint() { return Get<&CFConfigData::RoutingAPIEndpoint>(); }
std::string cfConfig::SSHOAuthClient() { return Get<&CFConfigData::SSHOAuthClient>(); }
std::string cfConfig::MinCFCLIVersion() { return Get<&CFConfigData::MinCLIVersion>(); }
std::string cfConfig::MinRecommendedCFCLIVersion() { return Get<&CFConfigData::MinRecommendedCLIVersion>(); }
std::string cfConfig::UAAToken() { return Get<&CFConfigData::AccessToken>(); }
std::string cfConfig::UAARefreshToken() { return Get<&CFConfigData::RefreshToken>(); }
// The decoded token is a tuple with the user name at 0, the email at 1 and the GUID at 2, so the
// three identity getters depend on that order. Each call decodes the current token, so a new one
// set by SetUAAToken shows at once.
std::string cfConfig::UserEmail() { return std::get<1>(NewUAATokenInfo(UAAToken())); }
std::string cfConfig::UserGUID() { return std::get<2>(NewUAATokenInfo(UAAToken())); }
std::string cfConfig::Username() { return std::get<0>(NewUAATokenInfo(UAAToken())); }
// Only the presence of a token is tested; its expiry is not looked at, so an expired token still
// counts as logged in.
bool cfConfig::IsLoggedIn() { return !UAAToken().empty(); }
models::OrganizationFields cfConfig::CurrentOrganization() { return Get<&CFConfigData::OrganizationFields>(); }
bool cfConfig::HasTargetedOrganization() {
  // One copy is taken and both fields are tested on it, so the GUID and name belong to the same
  // organization even if another is set meanwhile.
  auto organization = CurrentOrganization();
  return !organization.GUID.empty() && !organization.Name.empty();
}
models::SpaceFields cfConfig::CurrentSpace() { return Get<&CFConfigData::SpaceFields>(); }
bool cfConfig::HasTargetedSpace() {
  auto space = CurrentSpace();
  return !space.GUID.empty() && !space.Name.empty();
}
bool cfConfig::IsSSLDisabled() { return Get<&CFConfigData::SSLDisabled>(); }
std::string cfConfig::Trace() { return Get<&CFConfigData::Trace>(); }
std::string cfConfig::ColorEnabled() { return Get<&CFConfigData::ColorEnabled>(); }
std::string cfConfig::Locale() { return Get<&CFConfigData::Locale>(); }

void cfConfig::SetAPIVersion(std::string version) { SetWhole<&CFConfigData::APIVersion>(std::move(version)); }
void cfConfig::SetAPIEndpoint(std::string endpoint) { SetWhole<&CFConfigData::Target>(std::move(endpoint)); }
void cfConfig::SetAuthenticationEndpoint(std::string endpoint) {
  SetWhole<&CFConfigData::AuthorizationEndpoint>(std::move(endpoint));
}
void cfConfig::SetLoggregatorEndpoint(std::string endpoint) {
  SetWhole<&CFConfigData::LoggregatorEndpoint>(std::move(endpoint));
}
void cfConfig::SetDopplerEndpoint(std::string endpoint) {
  SetWhole<&CFConfigData::DopplerEndpoint>(std::move(endpoint));
}
void cfConfig::SetUAAEndpoint(std::string endpoint) { SetWhole<&CFConfigData::UaaEndpoint>(std::move(endpoint)); }
void cfConfig::SetRoutingAPIEndpoint(std::string endpoint) {
  SetWhole<&CFConfigData::RoutingAPIEndpoint>(std::move(endpoint));
}
void cfConfig::SetSSHOAuthClient(std::string client) { SetWhole<&CFConfigData::SSHOAuthClient>(std::move(client)); }
void cfConfig::SetMinCFCLIVersion(std::string version) { SetWhole<&CFConfigData::MinCLIVersion>(std::move(version)); }
void cfConfig::SetMinRecommendedCFCLIVersion(std::string version) {
  SetWhole<&CFConfigData::MinRecommendedCLIVersion>(std::move(version));
}
void cfConfig::SetUAAToken(std::string token) {
  // The member pointer and the key string must name the same entry as the field table in
  // cf_config_data.cpp; otherwise the next read would not find the token under the key it was
  // saved with.
  guard_.ChangeKey(&CFConfigData::AccessToken, "AccessToken", std::move(token));
}
void cfConfig::SetUAARefreshToken(std::string token) {
  guard_.ChangeKey(&CFConfigData::RefreshToken, "RefreshToken", std::move(token));
}
// Replaces the organization as a whole, quota included, and leaves the targeted space as it was; a
// caller who switches organization has to set the space separately.
void cfConfig::SetOrganization(models::OrganizationFields organization) {
  SetWhole<&CFConfigData::OrganizationFields>(std::move(organization));
}
void cfConfig::SetSpace(models::SpaceFields space) { SetWhole<&CFConfigData::SpaceFields>(std::move(space)); }
void cfConfig::SetLocale(std::string locale) { SetWhole<&CFConfigData::Locale>(std::move(locale)); }
void cfConfig::SetSSLDisabled(bool disabled) { SetWhole<&CFConfigData::SSLDisabled>(disabled); }
void cfConfig::SetTrace(std::string trace) { SetWhole<&CFConfigData::Trace>(std::move(trace)); }
void cfConfig::SetColorEnabled(std::string enabled) { SetWhole<&CFConfigData::ColorEnabled>(std::move(enabled)); }

// Empties the version and the endpoints in one change, after which HasAPIEndpoint is false.
// Tokens, organization, space and SSHOAuthClient stay, so a full reset also needs ClearSession.
void cfConfig::UnsetAPI() {
  guard_.ChangeWhole([](CFConfigData& d) {
    d.APIVersion.clear();
    d.Target.clear();
    d.AuthorizationEndpoint.clear();
    d.UaaEndpoint.clear();
    d.RoutingAPIEndpoint.clear();
    d.LoggregatorEndpoint.clear();
    d.DopplerEndpoint.clear();
  });
}

// Drops both tokens and both targets together, so no state is saved in which the user is logged
// out but an organization is still targeted. The API endpoints are kept for the next login.
void cfConfig::ClearSession() {
  guard_.ChangeWhole([](CFConfigData& d) {
    d.AccessToken.clear();
    d.RefreshToken.clear();
    d.OrganizationFields = {};
    d.SpaceFields = {};
  });
}

}  // namespace wi::sdk::ostrix::configuration::core_config
